#include "catalogue/inifile.h"

#include "catalogue/integertext.h"
#include "catalogue/profiletext.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <utility>

namespace {

std::optional<QByteArray> readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::string_view bytesOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

EIniFileException::EIniFileException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

TIniFile::TIniFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    const auto content = readWholeFile(m_fileName);
    if (!content)
        return std::string(defaultValue);
    return profile::readValue(bytesOf(*content), section, ident).value_or(std::string(defaultValue));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                   std::int32_t defaultValue) const
{
    return parseIntegerText(ReadString(section, ident, {}), HexPrefixes::DollarOrZeroX)
        .value_or(defaultValue);
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    const auto fail = [this] {
        return EIniFileException(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(m_fileName)));
    };
    QByteArray content;
    if (QFile::exists(m_fileName)) {
        auto existing = readWholeFile(m_fileName);
        if (!existing)
            throw fail();
        content = std::move(*existing);
    }
    const auto updated = profile::withValue(bytesOf(content), section, ident, value);
    if (!updated)
        return;
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(updated->data(), static_cast<qint64>(updated->size())) != static_cast<qint64>(updated->size())
        || !file.commit())
        throw fail();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value)
{
    WriteString(section, ident, std::to_string(value));
}
