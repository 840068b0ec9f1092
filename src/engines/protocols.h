#pragma once

#include "submit/protocol.h"

// The ways of submitting the program knows: "IndexNow" (in any case), and the form of the
// catalogue for any other kind.
std::unique_ptr<SubmissionProtocol> makeProtocol(const std::string &kind, const ProgramFiles &files);
