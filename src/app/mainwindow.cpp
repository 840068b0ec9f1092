#include "app/mainwindow.h"

#include "controls/ledpictures.h"
#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "desktop/help.h"
#include "desktop/programicon.h"
#include "engines/protocols.h"
#include "platform/productinfo.h"
#include "platform/usersettings.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

enum Page { SiteInfoPage = 0, SubmitSitePage = 1, ReportPage = 2, ManualSubmitPage = 3 };

constexpr int kReportColumnWidths[] = {147, 89, 270, 45, 75};
// What each column must show whole, beside its heading, in the font the grid has.
const char *const kReportColumnSamples[] = {"IndexNow", "Submitting...", "", "000", "00,000"};
// The size of the window's area that the pages were drawn for.
constexpr QSize kDrawnSize(616, 414);

} // namespace

TFormMain::TFormMain(QString programDir, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TFormMain>())
    , m_files(std::move(programDir))
    , m_run(m_files, networkSettings(), makeProtocol)
    , m_siteFileDirectory(m_files.dir())
{
    ui->setupUi(this);
    setUpControls();
    connectHandlers();
    connectRun();
    FormCreate();
}

TFormMain::~TFormMain()
{
    FormDestroy();
}

void TFormMain::setUpControls()
{
    setWindowIcon(programIcon());
    sizeControlsToFont();
    // The size the pages were drawn for is the least, and the first, unless the font needs more.
    ui->centralwidget->setMinimumSize(kDrawnSize.expandedTo(ui->centralwidget->layout()->minimumSize()));
    resize(minimumSizeHint());
    // The tab bar is Qt's own, which the form cannot name.
    ui->PageControl->tabBar()->setAccessibleName(tr("Pages"));

    // The menus' separators carry the names of the form's items too.
    const std::tuple<QMenu *, QAction *, const char *> separators[] = {
        {ui->File1, ui->Exit1, "N4"},
        {ui->View1, ui->Preferences1, "N2"},
        {ui->Help1, ui->Zentaporixhomepage1, "N3"},
        {ui->Help1, ui->About1, "N1"},
    };
    for (const auto &[menu, before, name] : separators)
        menu->insertSeparator(before)->setObjectName(QString::fromLatin1(name));

    ui->SimpleLED1->setLEDType(TSimpleLED::ltImage);
    ui->SimpleLED1->setOnBitmap(QImage(kLedOnPicture));
    ui->SimpleLED1->setOffBitmap(QImage(kLedOffPicture));

    QTableWidget *grid = ui->StringGridReport;
    grid->setColumnCount(static_cast<int>(std::size(kReportColumnWidths)));
    grid->setRowCount(1);
    grid->verticalHeader()->hide();
    // Rows and the header as high as the font needs; a long answer stays on one line, whole in
    // its tooltip and in the details under the grid.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->setWordWrap(false);
    // A heading in bold would be wider than its column was made for it.
    grid->horizontalHeader()->setHighlightSections(false);

    // The server responses, the widest texts, are shown last and take the room the grid gains.
    grid->horizontalHeader()->moveSection(2, grid->columnCount() - 1);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves on to the page's buttons; the arrow keys move between cells.
    grid->setTabKeyNavigation(false);
    ui->LabelLeftOut->hide();
    ui->ListBoxLeftOut->hide();
}

// The forms lay the pages out; what a larger font needs in pixels is set here.
void TFormMain::sizeControlsToFont()
{
    ui->MemoDescription->setMinimumHeight(2 * ui->MemoDescription->fontMetrics().lineSpacing() + 12);
    // An international number fits its box.
    for (QWidget *number : {ui->EditPhone, ui->EditFax})
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("+420 541 000 000 ")));
    // The notes keep the width they were drawn with, wider for a larger font, and all their lines.
    const int notesWidth = std::max(ui->Label24->minimumWidth(), ui->Label24->fontMetrics().averageCharWidth() * 24);
    for (QLabel *note : {ui->Label23, ui->Label24, ui->Label21}) {
        note->setFixedWidth(notesWidth);
        note->setMinimumHeight(note->heightForWidth(notesWidth));
    }
    ui->ListBoxLeftOut->setMaximumHeight(5 * ui->ListBoxLeftOut->fontMetrics().lineSpacing() + 8);
    // Controls not shown yet do not tell their layouts that their sizes changed.
    for (QLayout *layout : ui->centralwidget->findChildren<QLayout *>())
        layout->invalidate();
}

// The pictures are loaded when the window is first shown: a window that is never shown
// needs none.
void TFormMain::setUpButtonPictures()
{
    const std::pair<QPushButton *, QStyle::StandardPixmap> pictures[] = {
        {ui->BitBtnLoadSite, QStyle::SP_DialogOpenButton},
        {ui->BitBtnSaveSite, QStyle::SP_DialogSaveButton},
        {ui->BitBtnNextSite, QStyle::SP_ArrowForward},
        {ui->BitBtn4, QStyle::SP_DialogYesButton},
        {ui->BitBtn5, QStyle::SP_DialogNoButton},
        {ui->BitBtnHomePage, QStyle::SP_DirHomeIcon},
        {ui->BitBtnAddURL, QStyle::SP_FileDialogNewFolder},
        {ui->BitBtn2, QStyle::SP_ArrowBack},
        {ui->BitBtnSubmit1, QStyle::SP_ArrowForward},
        {ui->BitBtnSubmit2, QStyle::SP_DialogApplyButton},
        {ui->BitBtnStop, QStyle::SP_MediaStop},
        {ui->BitBtnSkip, QStyle::SP_MediaSkipForward},
        {ui->BitBtnLogFile, QStyle::SP_FileDialogDetailedView},
        {ui->BitBtnServer, QStyle::SP_FileDialogContentsView},
        {ui->BitBtn11, QStyle::SP_ArrowBack},
        {ui->BitBtn12, QStyle::SP_ArrowForward},
        {ui->BitBtnSubmitManual, QStyle::SP_DialogApplyButton},
        {ui->BitBtnHomePage2, QStyle::SP_DirHomeIcon},
        {ui->BitBtn14, QStyle::SP_ArrowBack},
        {ui->BitBtn1, QStyle::SP_MessageBoxQuestion},
        {ui->BitBtn3, QStyle::SP_MessageBoxQuestion},
        {ui->BitBtn6, QStyle::SP_MessageBoxQuestion},
        {ui->BitBtn7, QStyle::SP_MessageBoxQuestion},
    };
    for (const auto &[button, pixmap] : pictures) {
        button->setIcon(style()->standardIcon(pixmap));
        button->setIconSize(QSize(16, 16));
    }
}

void TFormMain::connectHandlers()
{
    const std::pair<QPushButton *, void (TFormMain::*)()> buttons[] = {
        {ui->BitBtnNextSite, &TFormMain::BitBtnNextSiteClick},
        {ui->BitBtn2, &TFormMain::BitBtn2Click},
        {ui->BitBtnSubmit1, &TFormMain::BitBtnSubmit1Click},
        {ui->BitBtn11, &TFormMain::BitBtn11Click},
        {ui->BitBtn12, &TFormMain::BitBtn12Click},
        {ui->BitBtn14, &TFormMain::BitBtn14Click},
        {ui->BitBtnSubmit2, &TFormMain::BitBtnSubmit2Click},
        {ui->BitBtnStop, &TFormMain::BitBtnStopClick},
        {ui->BitBtnSkip, &TFormMain::BitBtnSkipClick},
        {ui->BitBtnLogFile, &TFormMain::BitBtnLogFileClick},
        {ui->BitBtnServer, &TFormMain::BitBtnServerClick},
        {ui->BitBtnPagesView, &TFormMain::BitBtnPagesViewClick},
        {ui->BitBtnLoadSite, &TFormMain::BitBtnLoadSiteClick},
        {ui->BitBtnSaveSite, &TFormMain::BitBtnSaveSiteClick},
        {ui->BitBtnPages, &TFormMain::BitBtnPagesClick},
        {ui->BitBtn4, &TFormMain::BitBtn4Click},
        {ui->BitBtn5, &TFormMain::BitBtn5Click},
        {ui->BitBtnHomePage, &TFormMain::BitBtnHomePageClick},
        {ui->BitBtnAddURL, &TFormMain::BitBtnAddURLClick},
        {ui->BitBtnSubmitManual, &TFormMain::BitBtnSubmitManualClick},
        {ui->BitBtnHomePage2, &TFormMain::BitBtnHomePage2Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, guarded(this, handler));
    const std::pair<QAction *, void (TFormMain::*)()> menuItems[] = {
        {ui->Exit1, &TFormMain::Exit1Click},
        {ui->Helpcontents1, &TFormMain::Helpcontents1Click},
        {ui->New1, &TFormMain::New1Click},
        {ui->Preferences1, &TFormMain::Preferences1Click},
        {ui->METAtaggenerator1, &TFormMain::METAtaggenerator1Click},
        {ui->IndexNowKey1, &TFormMain::IndexNowKey1Click},
        {ui->Accounts1, &TFormMain::Accounts1Click},
        {ui->About1, &TFormMain::About1Click},
        {ui->Zentaporixhomepage1, &TFormMain::Zentaporixhomepage1Click},
    };
    for (const auto &[item, handler] : menuItems)
        connect(item, &QAction::triggered, this, guarded(this, handler));
    // Each change of the site info may set or clear the title's mark.
    for (QLineEdit *edit : ui->TabSheet1->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &TFormMain::showSiteFileName);
    connect(ui->MemoDescription, &QPlainTextEdit::textChanged, this, &TFormMain::showSiteFileName);
    for (QComboBox *box : {ui->ComboCategory, ui->ComboLanguage, ui->ComboCountry, ui->ComboCategory2})
        connect(box, &QComboBox::currentIndexChanged, this, &TFormMain::showSiteFileName);
    connect(ui->CheckChangedOnly, &QCheckBox::toggled, this, &TFormMain::showSiteFileName);
    auto *takenPages = new QMenu(ui->BitBtnForget);
    ui->BitBtnForget->setMenu(takenPages);
    connect(takenPages, &QMenu::aboutToShow, this, guarded(this, &TFormMain::listTakenPages));
    auto *earlierLogs = new QMenu(ui->BitBtnEarlierLogs);
    ui->BitBtnEarlierLogs->setMenu(earlierLogs);
    connect(earlierLogs, &QMenu::aboutToShow, this, guarded(this, &TFormMain::listEarlierLogs));
    // The banner leads where its tip says.
    connect(ui->AdImage1, &TAdImage::clicked, this, guarded(this, &TFormMain::Zentaporixhomepage1Click));
    // Only the user's picks are changes; the program's own selections fire nothing.
    connect(ui->ComboCategory, &QComboBox::activated, this, guarded(this, &TFormMain::ComboCategoryChange));
    connect(ui->ComboCategory2, &QComboBox::activated, this, guarded(this, &TFormMain::ComboCategory2Change));
    connect(ui->ListBoxEngine, &QListWidget::itemSelectionChanged, this, guarded(this, &TFormMain::ListBoxEngineClick));
    connect(ui->EditPages, &QLineEdit::editingFinished, this, guarded(this, &TFormMain::EditPagesChange));
    connect(ui->StringGridReport, &QTableWidget::currentCellChanged, this, guarded(this, &TFormMain::showChosenAnswer));

    const std::pair<QPushButton *, int> helpButtons[] = {
        {ui->BitBtn1, 20}, {ui->BitBtn3, 21}, {ui->BitBtn6, 22}, {ui->BitBtn7, 23}};
    for (const auto &[button, context] : helpButtons)
        connect(button, &QPushButton::clicked, this,
                [this, context = context] { showHelpTopic(this, m_files.helpFile(), context); });
    setUpShortcuts();
}

// The desktop's usual keys; each acts as its button or menu item would, and only where that
// one could be used.
void TFormMain::setUpShortcuts()
{
    ui->New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ui->Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    const std::pair<QKeySequence, void (TFormMain::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), &TFormMain::BitBtnLoadSiteClick},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &TFormMain::saveToOpenFile},
        {QKeySequence(Qt::Key_F1), &TFormMain::showCurrentPageHelp},
        {QKeySequence(Qt::CTRL | Qt::Key_Return), &TFormMain::submitFromKeyboard},
        {QKeySequence(Qt::CTRL | Qt::Key_Enter), &TFormMain::submitFromKeyboard},
        {QKeySequence(Qt::Key_Escape), &TFormMain::stopAfterAsking},
    };
    for (const auto &[key, handler] : keys) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, guarded(this, handler));
    }
}

void TFormMain::showCurrentPageHelp()
{
    QPushButton *const helpButtons[] = {ui->BitBtn1, ui->BitBtn3, ui->BitBtn6, ui->BitBtn7};
    const int page = ui->PageControl->currentIndex();
    if (page >= 0 && page < static_cast<int>(std::size(helpButtons)))
        helpButtons[page]->click();
}

void TFormMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_storeStateAtEnd = true;
    setUpButtonPictures();
    // Where the user left the window last time, else in the middle of the screen.
    if (!restoreGeometry(readWindowGeometry())) {
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    }
    guarded(this, &TFormMain::FormShow)();
}

// A close during a run waits until the run has returned.
void TFormMain::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFormMain::FormCreate()
{
    readProxySettings();
}

void TFormMain::FormShow()
{
    LoadEngineLists();
    readConfiguration();
    LoadSiteInfo(m_files.defaultSiteFile());
    if (!m_startSiteFile.isEmpty()) {
        if (QFileInfo(m_startSiteFile).isFile()) {
            m_openDialogFileName = m_startSiteFile;
            LoadSiteInfo(m_startSiteFile);
        } else {
            DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                    tr("The site file %1 does not exist.").arg(m_startSiteFile));
        }
    }
    // The address is what a user types first.
    ui->EditURL->setFocus();
    ui->StringGridReport->setHorizontalHeaderLabels(
        {tr("Search Engines"), tr("Status"), tr("Server Responses"), tr("HTTP"), tr("Addresses")});
    fitReportColumns();
}

// The columns as wide as they were drawn, or wider when the font needs it for their headings
// and their usual texts.
void TFormMain::fitReportColumns()
{
    QTableWidget *grid = ui->StringGridReport;
    const QFontMetrics header(grid->horizontalHeader()->font());
    const QFontMetrics cells(grid->font());
    // Room for the cell's margins.
    constexpr int room = 12;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem *heading = grid->horizontalHeaderItem(column);
        const int needed = std::max(header.horizontalAdvance(heading ? heading->text() : QString()),
                                    cells.horizontalAdvance(QString::fromLatin1(kReportColumnSamples[column])));
        grid->setColumnWidth(column, std::max(kReportColumnWidths[column], needed + room));
    }
}

void TFormMain::FormDestroy()
{
    if (!m_storeStateAtEnd)
        return;
    try {
        storeWindowGeometry(saveGeometry());
        writeProxySettings();
        SaveSiteInfo(m_files.defaultSiteFile());
    } catch (...) {
        showCurrentException();
    }
}

void TFormMain::BitBtnNextSiteClick()
{
    ui->PageControl->setCurrentIndex(SubmitSitePage);
}

void TFormMain::BitBtn2Click()
{
    ui->PageControl->setCurrentIndex(SiteInfoPage);
}

void TFormMain::BitBtnSubmit1Click()
{
    ui->PageControl->setCurrentIndex(ReportPage);
    if (DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Question,
                                                QStringLiteral("Zentaporix"),
                                                tr("Do you want to submit your Web site now?")))
        SubmitSite();
}

void TFormMain::BitBtn11Click()
{
    ui->PageControl->setCurrentIndex(SubmitSitePage);
}

void TFormMain::BitBtn12Click()
{
    ui->PageControl->setCurrentIndex(ManualSubmitPage);
}

void TFormMain::BitBtn14Click()
{
    ui->PageControl->setCurrentIndex(ReportPage);
}

void TFormMain::Exit1Click()
{
    close();
}

void TFormMain::Helpcontents1Click()
{
    showHelpTopic(this, m_files.helpFile(), kHelpContents);
}
