#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// The site's record in the ledger of a program directory, as lines of tab-separated fields
// without their comments (SubmissionRecord::writeLines); empty when no engine took anything.
QByteArray recordText(const QString &programDir, std::string_view host);
// Makes such lines the site's whole record in the ledger.
void writeRecord(const QString &programDir, std::string_view host, const QByteArray &lines);
