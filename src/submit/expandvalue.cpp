/*
 * Fills a catalogue value's placeholders from what the main window's fields hold at the moment of
 * the call, and passes two keyword helpers on to the free functions of the same names.
 */
#include "app/mainwindow.h"

#include "platform/ansi.h"
#include "submit/keywords.h"
#include "submit/placeholders.h"

std::string TFormMain::ExpandValue(std::string_view value, int engineIndex, std::string_view engineSection) const
{
    // The values are matched by position, so their order must be that of SiteValues. The
    // description's line ends become CR LF.
    const SiteValues site{
        ansi::fromUnicode(ui.EditURL->text()),
        ansi::fromUnicode(ui.EditTitle->text()),
        ansi::fromUnicode(ui.EditKeywords->text()),
        ansi::fromUnicode(ui.MemoDescription->toPlainText().replace(u'\n', QStringLiteral("\r\n"))),
        ansi::fromUnicode(ui.ComboLanguage->currentText()),
        ansi::fromUnicode(ui.ComboCountry->currentText()),
        ansi::fromUnicode(ui.EditName->text()),
        ansi::fromUnicode(ui.EditEmail->text()),
        ansi::fromUnicode(ui.EditCompany->text()),
        ansi::fromUnicode(ui.EditAddress->text()),
        ansi::fromUnicode(ui.EditCity->text()),
        ansi::fromUnicode(ui.EditState->text()),
        ansi::fromUnicode(ui.EditZipCode->text()),
        ansi::fromUnicode(ui.EditPhone->text()),
        ansi::fromUnicode(ui.EditFax->text()),
        FIndexNowKey,
    };
    // The category is passed as a function, so its file is opened only if the expansion calls for
    // it.
    return ExpandPlaceholder(value, site, [&] {
        // An index below 0 or past the end of FEngineCategory counts as choice 0.
        const bool hasRoom = engineIndex >= 0 && static_cast<std::size_t>(engineIndex) < FEngineCategory.size();
        const std::uint8_t choice = hasRoom ? FEngineCategory[static_cast<std::size_t>(engineIndex)] : 0;
        return EngineCategoryValue(TIniFile(CategoryFileName(engineSection)), choice,
                                   ui.ComboCategory->currentIndex());
    });
}

std::string TFormMain::GetKeyword(std::string_view text, std::int32_t n)
{
    // Without the leading :: the member would call itself endlessly.
    return ::GetKeyword(text, n);
}

std::size_t TFormMain::WordCutPos(std::string_view text, std::int32_t n)
{
    return ::WordCutPos(text, n);
}
