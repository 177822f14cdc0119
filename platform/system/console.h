#pragma once

namespace eh {

// The standard streams a command-line program writes to.
enum class StandardStream { Output, Error };

// The descriptor of a standard stream, for writeAll.
int descriptorOf(StandardStream stream);

// Whether the stream goes to a terminal (not a file or a pipe).
bool isTerminal(StandardStream stream);

}  // namespace eh
