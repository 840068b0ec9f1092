#pragma once

#include "submit/protocol.h"

// The ways of submitting the program knows, by the Protocol= of an engine's section in any
// letter case: "IndexNow", "GoogleSearchConsole", "BingWebmaster", "YandexWebmaster", "Baidu";
// any other kind is sent as the catalogue's form.
std::unique_ptr<SubmissionProtocol> makeProtocol(const std::string &kind, const ProgramFiles &files);
