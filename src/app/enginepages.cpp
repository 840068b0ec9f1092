/*
 * Fills the main window's engine, manual-site and choice lists from the catalogue and
 * configuration files, keeps one category choice per engine and opens engines' web pages. FormShow
 * calls LoadEngineLists and then readConfiguration before it loads the site info. A row of
 * ListBoxEngine doubles as the index into FEngineCategory, and the row's text is the caption that
 * finds the engine in the catalogue, so neither the order nor the texts may change on their own.
 * In FEngineCategory 0 means that nothing was chosen, and n stands for row n - 1 of
 * ComboCategory2.
 */
#include "app/mainwindow.h"

#include "catalogue/captiontext.h"
#include "catalogue/configuration.h"
#include "catalogue/inifile.h"
#include "catalogue/numberedlist.h"
#include "desktop/desktopservices.h"
#include "engines/accounts.h"
#include "pages/pagesource.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "ui_mainwindow.h"

namespace {

// A choice is one byte: an engine's list is offered up to the last entry it can record.
constexpr int kMaxChoosableCategories = 255;

// The entry the user highlighted: the current entry when it is selected. A list also gets a
// current entry when it merely receives the focus, which highlights nothing.
int highlightedRow(const QListWidget *list)
{
    const QListWidgetItem *current = list->currentItem();
    return current && current->isSelected() ? list->currentRow() : -1;
}

// Appends without clearing, so a second call on the same box would list the entries twice.
void fillChoiceList(QComboBox *box, const ChoiceList &list)
{
    for (const auto &entry : list.entries)
        box->addItem(text::toQString(entry));
    // Set after the entries are in: adding the first item to an empty box selects it, and this
    // replaces that selection.
    box->setCurrentIndex(list.selected);
}

} // namespace

void TFormMain::LoadEngineLists()
{
    const TIniFile ini(m_files.catalogue());
    const TIniFile::Pass wholeCatalogue(ini);
    for (const auto &caption : readNumberedList(ini, "ListOfSites", "NumberOfSites")) {
        auto *item = new QListWidgetItem(text::toQString(caption), ui->ListBoxEngine);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(tickedAtStart(ini, caption) ? Qt::Checked : Qt::Unchecked);
    }
    FEngineCategory.fill(0);
    for (const auto &caption : readNumberedList(ini, "ManualSubmit", "NumberOfSites"))
        ui->ListBoxManual->addItem(text::toQString(caption));
}

// Engines for which engineAccount finds no account keep the tick they have; the others are ticked
// or unticked by whether their account is ready.
void TFormMain::tickEnginesWithCredentials()
{
    const TIniFile catalogue(m_files.catalogue());
    const TIniFile::Pass wholeCatalogue(catalogue);
    for (int row = 0; row < ui->ListBoxEngine->count(); ++row) {
        QListWidgetItem *item = ui->ListBoxEngine->item(row);
        const std::string caption = text::fromQString(item->text());
        if (const SubmissionAccount *account = engineAccount(catalogue, caption))
            item->setCheckState(account->ready(m_siteAccounts) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFormMain::readConfiguration()
{
    const ConfigurationLists lists = readConfigurationLists(TIniFile(m_files.configuration()));
    fillChoiceList(ui->ComboCategory, lists.categories);
    fillChoiceList(ui->ComboLanguage, lists.languages);
    fillChoiceList(ui->ComboCountry, lists.countries);
}

// The rows that have a slot in FEngineCategory; a row past the array's end can hold no choice, and
// both handlers below check against this before they index.
std::size_t TFormMain::enginesWithChoice() const
{
    return std::min(static_cast<std::size_t>(ui->ListBoxEngine->count()), FEngineCategory.size());
}

void TFormMain::ListBoxEngineClick()
{
    const int position = highlightedRow(ui->ListBoxEngine);
    if (position < 0)
        return;
    const std::string caption = text::fromQString(ui->ListBoxEngine->item(position)->text());
    QComboBox *box = ui->ComboCategory2;
    // Emptied before the checks, so an engine without categories doesn't go on showing those of
    // the engine highlighted before it.
    box->clear();
    if (!isCategoryCaption(caption) || static_cast<std::size_t>(position) >= enginesWithChoice()) {
        box->setEnabled(false);
        return;
    }
    box->setEnabled(true);
    const TIniFile categories(m_files.categoryFile(GetEngineSection(caption)).value_or(QString()));
    const int count = std::min(categories.readInteger("Original", "NumOfCategories", 0), kMaxChoosableCategories);
    for (int n = 1; n <= count; ++n)
        box->addItem(text::toQString(GetCategoryCaption(categories.readString("Original", std::to_string(n), {}))));
    // The configured category for the site's general one, by its number from 1: with the fifth
    // entry of ComboCategory current, key "5" is read, and a value of 12 there shows row 11. The
    // user's own choice goes before it.
    const int automatic = categories.readInteger("Automatic", std::to_string(ui->ComboCategory->currentIndex() + 1), 0);
    const int choice = FEngineCategory[static_cast<std::size_t>(position)];
    const int shown = choice != 0 ? choice : automatic;
    // A number outside the engine's list, such as one kept from a longer list, shows no selection.
    box->setCurrentIndex(shown >= 1 && shown <= count ? shown - 1 : -1);
}

void TFormMain::ComboCategory2Change()
{
    const int position = highlightedRow(ui->ListBoxEngine);
    if (position < 0 || static_cast<std::size_t>(position) >= enginesWithChoice())
        return;
    // Row 0 is stored as 1, and the last row offered, 254, as 255, which just fits the byte.
    FEngineCategory[static_cast<std::size_t>(position)] =
        static_cast<std::uint8_t>(ui->ComboCategory2->currentIndex() + 1);
    // The box's currentIndexChanged has already called this, but before the new choice was stored.
    showSiteFileName();
}

void TFormMain::ComboCategoryChange()
{
    // A new general category drops every engine's own choice; the refresh after it then shows the
    // automatic one for the highlighted engine.
    FEngineCategory.fill(0);
    ListBoxEngineClick();
    showSiteFileName();
}

void TFormMain::BitBtn4Click()
{
    for (int row = 0; row < ui->ListBoxEngine->count(); ++row)
        ui->ListBoxEngine->item(row)->setCheckState(Qt::Checked);
}

void TFormMain::BitBtn5Click()
{
    for (int row = 0; row < ui->ListBoxEngine->count(); ++row)
        ui->ListBoxEngine->item(row)->setCheckState(Qt::Unchecked);
}

void TFormMain::openEnginePage(const QListWidget *list, std::string_view key)
{
    const int row = highlightedRow(list);
    if (row < 0) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Notice, applicationTitle(),
                                                tr("Please select a search engine"));
        return;
    }
    const TIniFile catalogue(m_files.catalogue());
    const QString address = text::toQString(catalogue.readString(text::fromQString(list->item(row)->text()), key, {}));
    // Addresses come from a data file; only web pages are handed to the shell.
    if (isWebAddress(text::fromQString(address.trimmed())))
        DesktopServices::instance().openInShell(address.trimmed());
}

void TFormMain::BitBtnHomePageClick()
{
    openEnginePage(ui->ListBoxEngine, "HomePage");
}

void TFormMain::BitBtnAddURLClick()
{
    openEnginePage(ui->ListBoxEngine, "AddURL");
}

void TFormMain::BitBtnSubmitManualClick()
{
    openEnginePage(ui->ListBoxManual, "Add");
}

void TFormMain::BitBtnHomePage2Click()
{
    openEnginePage(ui->ListBoxManual, "HomePage");
}
