#!/usr/bin/env bash
# Fails, naming file and line, when a source outside platform/ includes an
# operating-system header (POSIX or Windows). Operating-system calls live in
# platform/ behind small functions, so that the programs build for Linux and
# Windows alike and only platform/ has a branch for each.
#
# tests/, fuzz/ and bench/ may include them: they set up what the code under
# test meets (pipes, FIFOs, file-size limits, pseudo-terminals, child
# processes, in-memory files) and are not part of the programs.
#
#   scripts/os_calls.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

allowed='^(platform|tests|fuzz|bench)/'
sources='\.(c|cc|cpp|cxx|h|hh|hpp|hxx|inl|ipp|m|mm)$'

posix='unistd|fcntl|dlfcn|poll|spawn|termios|pwd|grp|dirent|pthread|sched|syslog|netdb|ifaddrs|glob|fnmatch'
posix+='|libgen|semaphore|strings|utime|utmp|wordexp|aio|mqueue|(sys|netinet|arpa|linux|asm|mach|mach-o)/[^>"]*'
windows='windows|winsock|winsock2|ws2tcpip|mswsock|io|direct|process|conio|share|tchar|shlobj|shellapi|shlwapi'
windows+='|objbase|combaseapi|knownfolders|winbase|windef|winnt|winuser|wincon|winerror|winternl|winreg|winioctl'
windows+='|fileapi|handleapi|processenv|processthreadsapi|libloaderapi|synchapi|sysinfoapi|errhandlingapi'
windows+='|consoleapi|psapi|dbghelp|qt_windows'
header="(QtCore/)?(${posix}|${windows})\\.h"
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]${header}[>\"]|__has_include[[:space:]]*\\([[:space:]]*[<\"]${header}[>\"]"

# The tracked and new files of a checkout; every file of an unpacked source
# tree otherwise.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard | grep -E "$sources" | grep -Ev "$allowed")
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f -print | sed 's|^\./||' \
    | grep -E "$sources" | grep -Ev "$allowed")
fi

found=0
for file in "${files[@]}"; do
  [[ -f $file ]] || continue
  while IFS=: read -r line text; do
    echo "$file:$line: operating-system header outside platform/: ${text#"${text%%[![:space:]]*}"}" >&2
    found=1
  done < <(grep -nEi "$pattern" "$file" || true)
done
if ((found)); then
  echo "os_calls: put these calls behind a function in platform/system/" >&2
  exit 1
fi
echo "os_calls: clean"
