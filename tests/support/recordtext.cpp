#include "recordtext.h"

#include "pages/submissionrecord.h"

#include <QBuffer>
#include <QTemporaryDir>

// Gives a host's stored record as bare lines to compare, and replaces such a record from lines
// through a temporary file.
QByteArray recordText(const QString &programDir, std::string_view host)
{
    const SubmissionRecord record = SubmissionRecord::read(recordPlace(ProgramFiles(programDir), host));
    if (record.engines().empty())
        return {};
    QBuffer lines;
    lines.open(QIODevice::WriteOnly);
    record.writeLines(lines, host);
    QByteArray text;
    // Output ending in a newline splits into a last empty piece, which is dropped here so that no
    // blank line is added.
    for (const QByteArray &line : lines.data().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            text += line + '\n';
    }
    return text;
}

void writeRecord(const QString &programDir, std::string_view host, const QByteArray &lines)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("record.tsv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
        qFatal("cannot write the record's lines");
    // Closing flushes the buffered bytes, so that the read by name below finds all the lines.
    file.close();
    const SubmissionRecord given = SubmissionRecord::readLines(file.fileName());
    // The assignment discards whatever record the update passes in; nothing is merged.
    SubmissionRecord::update(recordPlace(ProgramFiles(programDir), host),
                             [&given](SubmissionRecord &record) { record = given; });
}
