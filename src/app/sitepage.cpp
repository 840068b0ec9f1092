#include "app/mainwindow.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "engines/accounts.h"
#include "indexnow/indexnowpages.h"
#include "indexnow/keyscope.h"
#include "pages/pagesource.h"
#include "pages/submissionrecord.h"
#include "platform/httpcli.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// The control that shows each text of the site info; the IndexNow key and its location have none.
const std::pair<std::string SiteInfo::*, QLineEdit * Ui::TFormMain::*> kTextControls[] = {
    {&SiteInfo::url, &Ui::TFormMain::EditURL},           {&SiteInfo::title, &Ui::TFormMain::EditTitle},
    {&SiteInfo::keywords, &Ui::TFormMain::EditKeywords}, {&SiteInfo::name, &Ui::TFormMain::EditName},
    {&SiteInfo::email, &Ui::TFormMain::EditEmail},       {&SiteInfo::company, &Ui::TFormMain::EditCompany},
    {&SiteInfo::address, &Ui::TFormMain::EditAddress},   {&SiteInfo::city, &Ui::TFormMain::EditCity},
    {&SiteInfo::state, &Ui::TFormMain::EditState},       {&SiteInfo::zipCode, &Ui::TFormMain::EditZipCode},
    {&SiteInfo::phone, &Ui::TFormMain::EditPhone},       {&SiteInfo::fax, &Ui::TFormMain::EditFax},
    {&SiteInfo::pagesSource, &Ui::TFormMain::EditPages},
};

// currentSiteInfo and showSiteInfo both walk this table, so one row here covers a list in both
// directions.
const std::pair<int SiteInfo::*, QComboBox * Ui::TFormMain::*> kPositionControls[] = {
    {&SiteInfo::categoryPosition, &Ui::TFormMain::ComboCategory},
    {&SiteInfo::languagePosition, &Ui::TFormMain::ComboLanguage},
    {&SiteInfo::countryPosition, &Ui::TFormMain::ComboCountry},
};

// A position beyond the list selects nothing; the program's selection fires no event.
void selectPosition(QComboBox *box, int position)
{
    // An empty box has a count of 0, so every position then gives -1.
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

QString withDefaultExtension(const QString &fileName)
{
    // Whatever follows the last dot counts as a suffix, so a file named "shop.com" stays without
    // .ZPX.
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".ZPX") : fileName;
}

} // namespace

SiteInfo TFormMain::currentSiteInfo() const
{
    SiteInfo site;
    for (const auto &[text, edit] : kTextControls)
        site.*text = text::fromQString((ui.get()->*edit)->text());
    for (const auto &[position, box] : kPositionControls)
        site.*position = (ui.get()->*box)->currentIndex();
    site.description = text::fromQString(ui->MemoDescription->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    site.indexNowKey = m_indexNowKey;
    site.indexNowKeyLocation = m_indexNowKeyLocation;
    static_cast<SiteAccounts &>(site) = m_siteAccounts;
    site.changedPagesOnly = ui->CheckChangedOnly->isChecked();
    site.pagesUnchecked = m_pagesUnchecked;
    site.engineCategory = FEngineCategory;
    return site;
}

void TFormMain::showSiteInfo(const SiteInfo &site)
{
    for (const auto &[text, edit] : kTextControls)
        (ui.get()->*edit)->setText(text::toQString(site.*text));
    for (const auto &[position, box] : kPositionControls)
        selectPosition(ui.get()->*box, site.*position);
    ui->MemoDescription->setPlainText(
        text::toQString(site.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_indexNowKey = site.indexNowKey;
    m_indexNowKeyLocation = site.indexNowKeyLocation;
    m_siteAccounts = site;
    ui->CheckChangedOnly->setChecked(site.changedPagesOnly);
    m_pagesUnchecked = site.pagesUnchecked;
    m_pagesHadSource = !site.pagesSource.empty();
    FEngineCategory = site.engineCategory;
    showPageCount(false);
    // The category box shows the highlighted engine's choice of the info just shown.
    ListBoxEngineClick();
}

// Captions come in row order, so index 0 is the first row. The site file is written and read with
// the same list.
std::vector<std::string> TFormMain::engineCaptions() const
{
    std::vector<std::string> captions;
    for (int position = 0; position < ui->ListBoxEngine->count(); ++position)
        captions.push_back(text::fromQString(ui->ListBoxEngine->item(position)->text()));
    return captions;
}

void TFormMain::SaveSiteInfo(const QString &fileName)
{
    const SiteInfo site = currentSiteInfo();
    writeSiteFile(fileName, site, siteFileFields(), engineCaptions());
    m_siteFileName = fileName;
    m_savedSiteInfo = site;
    showSiteFileName();
}

void TFormMain::LoadSiteInfo(const QString &fileName)
{
    const SiteInfo site = readSiteFile(fileName, siteFileFields(), engineCaptions());
    m_siteFileDirectory = QFileInfo(fileName).absolutePath();
    showSiteInfo(site);
    m_siteFileName = fileName;
    // As the window holds it: a position beyond a list reads back as none.
    m_savedSiteInfo = currentSiteInfo();
    showSiteFileName();
}

// The title names the site file; "*" marks changes not saved to it.
void TFormMain::showSiteFileName()
{
    // Qt shows "[*]" as an asterisk only while the window is marked modified, so the title needs
    // the placeholder before setWindowModified. Both arguments go into one arg call, so a file
    // name that itself contains "%2" is not filled in a second time.
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(QFileInfo(m_siteFileName).fileName(), applicationTitle()));
    setWindowModified(siteInfoChanged());
}

// Tells a caller whether it may replace the info in the window. It is true when nothing changed,
// after a save, or when the user discards the changes, and false on Cancel. If the save throws,
// the exception reaches the caller before anything is replaced.
bool TFormMain::changesMayGo()
{
    if (!siteInfoChanged())
        return true;
    switch (DesktopServices::instance().askToSave(
        this, applicationTitle(), tr("Save changes to %1?").arg(QFileInfo(m_siteFileName).fileName()))) {
    case DesktopServices::SaveAnswer::Save:
        SaveSiteInfo(m_siteFileName);
        return true;
    case DesktopServices::SaveAnswer::Discard:
        return true;
    case DesktopServices::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void TFormMain::New1Click()
{
    if (!changesMayGo())
        return;
    for (const auto &[text, edit] : kTextControls)
        (ui.get()->*edit)->clear();
    ui->EditURL->setText(QStringLiteral("http://"));
    ui->MemoDescription->clear();
    m_indexNowKey.clear();
    m_indexNowKeyLocation.clear();
    m_siteAccounts = {};
    ui->CheckChangedOnly->setChecked(false);
    m_pagesHadSource = false;
    ui->LabelPageCount->clear();
    // The new info ends up in the default site file, as the session's last info does.
    m_siteFileName = m_files.defaultSiteFile();
    m_savedSiteInfo = currentSiteInfo();
    showSiteFileName();
}

void TFormMain::BitBtnLoadSiteClick()
{
    if (!changesMayGo())
        return;
    const QString chosen = DesktopServices::instance().openFileName(this, tr("Load Site Info"), m_openDialogFileName,
                                                                    tr("Zentaporix files (*.ZPX *.zpx)"));
    if (chosen.isEmpty())
        return;
    m_openDialogFileName = withDefaultExtension(chosen);
    LoadSiteInfo(m_openDialogFileName);
}

void TFormMain::BitBtnSaveSiteClick()
{
    const QString proposed = m_openDialogFileName.isEmpty() ? m_saveDialogFileName : m_openDialogFileName;
    const QString chosen = DesktopServices::instance().saveFileName(this, tr("Save Site Info"), proposed,
                                                                    tr("Zentaporix files (*.ZPX *.zpx)"));
    if (chosen.isEmpty())
        return;
    m_saveDialogFileName = withDefaultExtension(chosen);
    SaveSiteInfo(m_saveDialogFileName);
}

// The open site file takes the info at once; a site not yet named asks for a name.
void TFormMain::saveToOpenFile()
{
    // New1Click points m_siteFileName at the default file, so a site started there counts as
    // unnamed and gets the dialog.
    if (m_siteFileName.isEmpty() || m_siteFileName == m_files.defaultSiteFile())
        BitBtnSaveSiteClick();
    else
        SaveSiteInfo(m_siteFileName);
}

void TFormMain::BitBtnPagesClick()
{
    const QString chosen =
        DesktopServices::instance().openFileName(this, tr("Choose the Site's Pages"), ui->EditPages->text(),
                                                 tr("Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)"));
    if (chosen.isEmpty())
        return;
    const bool hadPages = !ui->EditPages->text().trimmed().isEmpty();
    ui->EditPages->setText(QDir::toNativeSeparators(chosen));
    pagesGiven(hadPages);
    showPageCount(true);
}

void TFormMain::EditPagesChange()
{
    if (!ui->EditPages->isModified())
        return;
    ui->EditPages->setModified(false);
    pagesGiven(m_pagesHadSource);
    showPageCount(true);
}

// A site that gets a page list sends only what changed from then on, as IndexNow asks of its
// clients: every press would otherwise send the whole site again. The user may untick it.
void TFormMain::pagesGiven(bool hadPages)
{
    const bool hasPages = !ui->EditPages->text().trimmed().isEmpty();
    if (hasPages && !hadPages)
        ui->CheckChangedOnly->setChecked(true);
    m_pagesHadSource = hasPages;
}

// How many pages the source lists and how many of them IndexNow engines may take. An address
// is read only when the user asks, not each time a site file is loaded.
void TFormMain::showPageCount(bool readAddresses)
{
    const SiteValues site = siteValues();
    if (site.pagesSource.empty()) {
        ui->LabelPageCount->clear();
        return;
    }
    if (isWebAddress(site.pagesSource) && !readAddresses) {
        ui->LabelPageCount->setText(tr("Read from the address at each run"));
        return;
    }
    ui->LabelPageCount->setText(tr("Reading..."));
    THttpCli http;
    const NetworkSettings network = networkSettings();
    try {
        const PageList pages = readPages(site.pagesSource, fetchThrough(http, network));
        const int count = static_cast<int>(pages.pages.size());
        const std::size_t onHost = countPagesOnKeyHost(site, pages.pages);
        // The IndexNow engines get the site's own address too: said, so that their count adds up.
        ui->LabelPageCount->setText(
            selectIndexNowPages(site, pages.pages).siteAddressAdded
                ? tr("%Ln page(s), %L1 on the key's host, and the site's address", nullptr, count).arg(onHost)
                : tr("%Ln page(s), %L1 on the key's host", nullptr, count).arg(onHost));
    } catch (const PageListError &error) {
        ui->LabelPageCount->setText(tr("Cannot be read"));
        if (readAddresses)
            DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                    text::toQString(error.what()));
    }
}

// The engines that took pages of the site, each to be forgotten alone, or all at once.
void TFormMain::listTakenPages()
{
    QMenu *menu = ui->BitBtnForget->menu();
    menu->clear();
    const std::string host = keyHost(currentSiteInfo());
    if (host.empty()) {
        menu->addAction(tr("The site has no URL yet"))->setEnabled(false);
        return;
    }
    const auto forgetting = [this](const std::string &engine) {
        return guarded([this, engine] { forgetTakenPages(engine); });
    };
    SubmissionRecord record;
    bool damaged = false;
    try {
        record = SubmissionRecord::read(recordPlace(m_files, host));
        damaged = !record.damage().empty();
    } catch (const RecordError &) {
        damaged = true;
    }
    std::size_t total = 0;
    for (const auto &[engine, taken] : record.engines())
        total += taken.size();
    if (total == 0 && !damaged) {
        menu->addAction(tr("No engine has taken pages of %1 yet").arg(text::toQString(host)))->setEnabled(false);
        return;
    }
    // A damaged record can still be forgotten as a whole.
    const QString all = total == 0 ? tr("All engines (the record cannot be read)")
                                   : tr("All engines (%n address(es))", nullptr, static_cast<int>(total));
    connect(menu->addAction(all), &QAction::triggered, this, forgetting({}));
    menu->addSeparator();
    for (const auto &[engine, taken] : record.engines()) {
        connect(menu->addAction(
                    tr("%1 (%n address(es))", nullptr, static_cast<int>(taken.size())).arg(text::toQString(engine))),
                &QAction::triggered, this, forgetting(engine));
    }
}

// Forgets, once the user agrees, which pages the engine (every engine when none is named)
// took for the site, so that the next run sends them all.
void TFormMain::forgetTakenPages(const std::string &engine)
{
    const std::string host = keyHost(currentSiteInfo());
    const QString who = engine.empty() ? tr("every engine") : text::toQString(engine);
    if (!DesktopServices::instance().showMessage(
            this, DesktopServices::MessageKind::Question, applicationTitle(),
            tr("Forget which pages %1 took for %2? The next run sends them all again.")
                .arg(who, text::toQString(host))))
        return;
    const RecordPlace place = recordPlace(m_files, host);
    // Forgetting every engine needs no reading, so that a damaged record can go too.
    if (engine.empty())
        SubmissionRecord::remove(place);
    else
        SubmissionRecord::update(place, [&engine](SubmissionRecord &record) { record.forget(engine); });
}
