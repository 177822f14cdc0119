#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "batch.h"
#include "commands.h"
#include "console.h"
#include "messages.h"
#include "out_buffer.h"
#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

namespace {

constexpr std::size_t kOutputBlock = std::size_t{1} << 20;
constexpr std::size_t kErrorBlock = std::size_t{64} << 10;

struct FileCloser {
    void operator()(std::FILE *file) const
    {
        if (file != stdin)
            std::fclose(file);
    }
};

}  // namespace

int runBatchCommand(const CommandLine &line)
{
    const auto &operands = line.operands;
    if (operands.size() > 1)
        return usageError(
            said(EH_TRANSLATE_NOOP("eh::cli", "extra operand '%1'"), {escapeControls(operands[1])}));

    SchoolRules rules;
    if (const auto status = readRules(line, rules))
        return *status;

    const std::string path = operands.empty() ? std::string("-") : std::string(operands[0]);
    const std::unique_ptr<std::FILE, FileCloser> input(path == "-" ? stdin : std::fopen(path.c_str(), "rb"));
    if (!input) {
        complain(said(EH_TRANSLATE_NOOP("eh::cli", "cannot open '%1': %2"),
                      {escapeControls(path), std::strerror(errno)}));
        return kBadInput;
    }

    OutBuffer out(descriptorOf(StandardStream::Output), kOutputBlock);
    OutBuffer errors(descriptorOf(StandardStream::Error), kErrorBlock);
    const BatchOutcome outcome
        = runBatch(input.get(), out, errors, rules, line.yearStart.has_value() || line.kua5.has_value());
    errors.flush();
    if (!out.flush()) {
        complain(said(EH_TRANSLATE_NOOP("eh::cli", "write error: %1"), {out.error()->message}));
        return kBadInput;
    }
    if (outcome.inputFailed) {
        complain(said(EH_TRANSLATE_NOOP("eh::cli", "read error on '%1'"), {escapeControls(path)}));
        return kBadInput;
    }
    return outcome.refused > 0 || outcome.headerRefused ? kBadInput : kSuccess;
}

}  // namespace eh::cli
