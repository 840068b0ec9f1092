#include "platform/phrase.h"

#include "platform/text.h"

#include <QLocale>

QString Phrase::text(Wording wording) const
{
    return text::toQString(in(wording));
}

QStringList texts(const std::vector<Phrase> &phrases, Wording wording)
{
    QStringList said;
    for (const Phrase &phrase : phrases)
        said << phrase.text(wording);
    return said;
}

std::string Phrase::in(Wording wording) const
{
    if (number)
        return text::fromQString(
            (wording == Wording::English ? QLocale(QLocale::English) : QLocale()).toString(qulonglong(*number)));
    if (source == nullptr)
        return words;
    const QString pattern = translatedText(wording, context, source, count);
    // In one pass, so that a filler that holds a "%1" keeps it.
    QString said;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const int place = at + 1 < pattern.size() ? pattern[at + 1].digitValue() : -1;
        if (pattern[at] == u'%' && place >= 1 && static_cast<std::size_t>(place) <= fillers.size()) {
            said += text::toQString(fillers[static_cast<std::size_t>(place) - 1].in(wording));
            ++at;
        } else {
            said += pattern[at];
        }
    }
    return text::fromQString(said);
}
