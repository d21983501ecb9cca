// Whether standard error is a terminal (a console on Windows) that a person watches, rather than
// a file or a pipe, so progress may be drawn on one line over and over.
#pragma once

namespace sylva {

bool standardErrorIsTerminal();

} // namespace sylva
