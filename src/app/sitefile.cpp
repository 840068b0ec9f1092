/*
 * Moves the site information between the main window's controls and an INI file. SaveSiteInfo and
 * LoadSiteInfo mirror each other, so a section or key renamed in one has to be renamed in the
 * other, or the value is lost on the next load. The click handlers get a file name from a dialog,
 * complete its extension and hand it to these two. The IndexNow key travels in FIndexNowKey and
 * the engines' categories in FEngineCategory, indexed by row of the engine list.
 */
#include "app/mainwindow.h"

#include "catalogue/captiontext.h"
#include "catalogue/inifile.h"
#include "catalogue/numberedlist.h"
#include "platform/ansi.h"
#include "platform/desktopservices.h"

#include <QFileInfo>

namespace {

const QString kSiteFileFilter = QStringLiteral("Zentaporix files (*.ZPX *.zpx)");

std::string bytes(const QLineEdit *edit)
{
    return ansi::fromUnicode(edit->text());
}

void setText(QLineEdit *edit, const TIniFile &ini, std::string_view section, std::string_view key)
{
    // The default is empty, so a key absent from the file empties the edit instead of leaving the
    // previous site's text in it.
    edit->setText(ansi::toUnicode(ini.ReadString(section, key, {})));
}

// A position beyond the list selects nothing; the program's selection fires no event.
void selectPosition(QComboBox *box, int position)
{
    // With 5 entries, 0 to 4 are selected as given, while 5 or -1 becomes -1, which is Qt's index
    // for no selection.
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

// The description's own lines: the text split at its line breaks, a final empty line not
// counted, so that saving and loading keep every paragraph whole.
QStringList descriptionLines(const QPlainTextEdit *memo)
{
    QStringList lines = memo->toPlainText().split(u'\n');
    // split returns at least one element even for an empty text, so constLast has something to
    // read. "a\n\nb\n" splits into "a", "", "b", "" and keeps the first three; an empty memo ends
    // with no lines.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString withDefaultExtension(const QString &fileName)
{
    // "shop" becomes "shop.ZPX", but "shop.txt" keeps its own suffix.
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".ZPX") : fileName;
}

} // namespace

QString TFormMain::DefaultSiteFileName() const
{
    // The name is appended directly, so GetAppDir has to end in a separator.
    return GetAppDir() + QStringLiteral("Default.zpx");
}

void TFormMain::SaveSiteInfo(const QString &fileName)
{
    TIniFile ini(fileName);
    ini.WriteString("Zentaporix", "Version", "1.0");
    ini.WriteString("Site", "URL", bytes(ui.EditURL));
    ini.WriteString("Site", "Title", bytes(ui.EditTitle));
    const QStringList lines = descriptionLines(ui.MemoDescription);
    // The count tells LoadSiteInfo how far to read: three lines are stored as Description0 to
    // Description2 with a count of 3, and entries numbered beyond the count are ignored.
    ini.WriteInteger("Site", "NumOfDescription", static_cast<std::int32_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        ini.WriteString("Site", "Description" + std::to_string(i), ansi::fromUnicode(lines[i]));
    ini.WriteString("Site", "Keywords", bytes(ui.EditKeywords));
    ini.WriteString("Site", "IndexNowKey", FIndexNowKey);
    // Lists are stored by position, not by text, so reordering a list changes what existing files
    // mean. No selection is stored as -1, which selectPosition turns back into no selection.
    ini.WriteInteger("Site", "Category", ui.ComboCategory->currentIndex());
    ini.WriteInteger("Site", "Language", ui.ComboLanguage->currentIndex());
    ini.WriteString("Contact", "Name", bytes(ui.EditName));
    ini.WriteString("Contact", "Email", bytes(ui.EditEmail));
    ini.WriteString("Contact", "Company", bytes(ui.EditCompany));
    ini.WriteString("Contact", "Address", bytes(ui.EditAddress));
    ini.WriteString("Contact", "City", bytes(ui.EditCity));
    ini.WriteString("Contact", "State", bytes(ui.EditState));
    ini.WriteString("Contact", "ZipCode", bytes(ui.EditZipCode));
    ini.WriteInteger("Contact", "Country", ui.ComboCountry->currentIndex());
    ini.WriteString("Contact", "Phone", bytes(ui.EditPhone));
    ini.WriteString("Contact", "Fax", bytes(ui.EditFax));
    // The same position addresses the list row and FEngineCategory, so EnginesWithChoice() must
    // not exceed the size of either.
    for (std::size_t position = 0; position < EnginesWithChoice(); ++position) {
        const std::string caption = ansi::fromUnicode(ui.ListBoxEngine->item(static_cast<int>(position))->text());
        if (IsCategoryCaption(caption))
            ini.WriteInteger(GetEngineSection(caption), "Category", FEngineCategory[position]);
    }
}

void TFormMain::LoadSiteInfo(const QString &fileName)
{
    const TIniFile ini(fileName);
    setText(ui.EditURL, ini, "Site", "URL");
    setText(ui.EditTitle, ini, "Site", "Title");
    // The cap keeps a damaged count from driving a huge loop; a count of zero or less reads no
    // lines and empties the description.
    const int lineCount = std::min(ini.ReadInteger("Site", "NumOfDescription", 0), kMaxListEntries);
    QStringList lines;
    for (int i = 0; i < lineCount; ++i)
        lines.append(ansi::toUnicode(ini.ReadString("Site", "Description" + std::to_string(i), {})));
    ui.MemoDescription->setPlainText(lines.join(u'\n'));
    setText(ui.EditKeywords, ini, "Site", "Keywords");
    FIndexNowKey = ini.ReadString("Site", "IndexNowKey", {});
    selectPosition(ui.ComboCategory, ini.ReadInteger("Site", "Category", 0));
    selectPosition(ui.ComboLanguage, ini.ReadInteger("Site", "Language", 0));
    setText(ui.EditName, ini, "Contact", "Name");
    setText(ui.EditEmail, ini, "Contact", "Email");
    setText(ui.EditCompany, ini, "Contact", "Company");
    setText(ui.EditAddress, ini, "Contact", "Address");
    setText(ui.EditCity, ini, "Contact", "City");
    setText(ui.EditState, ini, "Contact", "State");
    setText(ui.EditZipCode, ini, "Contact", "ZipCode");
    selectPosition(ui.ComboCountry, ini.ReadInteger("Contact", "Country", 0));
    setText(ui.EditPhone, ini, "Contact", "Phone");
    setText(ui.EditFax, ini, "Contact", "Fax");
    // The section is found through the row's caption, so a choice follows its engine when rows
    // move. An engine without a stored category gets 0, which replaces the previous site's choice.
    for (std::size_t position = 0; position < EnginesWithChoice(); ++position) {
        const std::string caption = ansi::fromUnicode(ui.ListBoxEngine->item(static_cast<int>(position))->text());
        if (IsCategoryCaption(caption))
            FEngineCategory[position] = static_cast<std::uint8_t>(ini.ReadInteger(GetEngineSection(caption), "Category", 0));
    }
}

void TFormMain::New1Click()
{
    ui.EditURL->setText(QStringLiteral("http://"));
    for (QLineEdit *edit : {ui.EditTitle, ui.EditKeywords, ui.EditName, ui.EditEmail, ui.EditCompany, ui.EditAddress,
                            ui.EditCity, ui.EditState, ui.EditZipCode, ui.EditPhone, ui.EditFax})
        edit->clear();
    ui.MemoDescription->clear();
    // No control shows the key, so without this line the next save would write the previous site's
    // key into the new site's file.
    FIndexNowKey.clear();
}

void TFormMain::BitBtnLoadSiteClick()
{
    const QString chosen = DesktopServices::instance().openFileName(this, QStringLiteral("Load Site Info"),
                                                                     FOpenDialogFileName, kSiteFileFilter);
    if (chosen.isEmpty())
        return;
    FOpenDialogFileName = withDefaultExtension(chosen);
    LoadSiteInfo(FOpenDialogFileName);
}

void TFormMain::BitBtnSaveSiteClick()
{
    // The last loaded name wins over the last saved one: after loading a.zpx and saving as b.zpx,
    // the dialog proposes a.zpx again.
    const QString proposed = FOpenDialogFileName.isEmpty() ? FSaveDialogFileName : FOpenDialogFileName;
    const QString chosen = DesktopServices::instance().saveFileName(this, QStringLiteral("Save Site Info"), proposed,
                                                                     kSiteFileFilter);
    if (chosen.isEmpty())
        return;
    FSaveDialogFileName = withDefaultExtension(chosen);
    SaveSiteInfo(FSaveDialogFileName);
}
