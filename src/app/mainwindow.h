#pragma once

#include "catalogue/programfiles.h"
#include "submit/siteinfo.h"
#include "submit/submissionrun.h"
#include "tools/accountsdialog.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;

namespace Ui {
class TFormMain;
}

// The main window: four pages (Site Info, Submit Site, Report, Manual Submit) over the site
// info, the engine catalogue and the report of the last run. It holds the site's values in
// its controls, plus those that have none (the engines' category choices, the IndexNow key
// and its location); the run is a SubmissionRun that asks the window for them as it reaches each engine.
// Its methods live in src/app/: mainwindow.cpp (life cycle, wiring, page buttons, menus),
// sitepage.cpp, enginepages.cpp, reportpage.cpp and toolsmenu.cpp.
class TFormMain : public QMainWindow, private SubmissionSource
{
    Q_OBJECT

public:
    // programDir ends in the native separator; every file of the program lies below it.
    explicit TFormMain(QString programDir, QWidget *parent = nullptr);
    ~TFormMain() override;

    // The site file the window shows when it first opens, in place of the default one; a
    // file that does not exist is named in a message and the default one is shown.
    void setStartSiteFile(const QString &fileName) { m_startSiteFile = fileName; }

    // One catalogue value of the engine at engineIndex in the automatic list, expanded from
    // the site info as the controls hold it at the moment of the call.
    std::string ExpandValue(std::string_view value, int engineIndex, std::string_view engineSection) const;

    // Submits the site to every ticked engine and writes the report; an error that the
    // run cannot handle ends it, returns the Report page to its idle state and is thrown on.
    void SubmitSite();

    // The site info in a site file; a write that fails throws "Unable to write to <file>".
    void SaveSiteInfo(const QString &fileName);
    void LoadSiteInfo(const QString &fileName);
    // Whether the site info has changes not yet in the site file it came from or went to.
    bool siteInfoChanged() const { return currentSiteInfo() != m_savedSiteInfo; }

Q_SIGNALS:
    // A report row's outcome: the engine section, "OK" or "Failed", the response file or the error text.
    void reportRowDone(const QString &engineSection, const QString &status, const QString &detail);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Life cycle and wiring (mainwindow.cpp)
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void setUpControls();
    void sizeControlsToFont();
    void setUpButtonPictures();
    void connectHandlers();
    void setUpShortcuts();
    void connectRun();
    void fitReportColumns();

    // Page buttons and menu items (mainwindow.cpp)
    void BitBtnNextSiteClick(); // Site Info: "Next page"
    void BitBtn2Click();        // Submit Site: "Previous page"
    void BitBtnSubmit1Click();  // Submit Site: "Next page", asks whether to submit now
    void BitBtn11Click();       // Report: "Previous page"
    void BitBtn12Click();       // Report: "Manual submit"
    void BitBtn14Click();       // Manual Submit: "Previous page"
    void Exit1Click();          // File, "Exit"
    void Helpcontents1Click();  // Help, "Help contents"
    void showCurrentPageHelp(); // F1

    // Site Info page and site files (sitepage.cpp)
    SiteInfo currentSiteInfo() const;
    void showSiteInfo(const SiteInfo &site);
    std::vector<std::string> engineCaptions() const;
    void BitBtnLoadSiteClick(); // "Load from disk..."
    void BitBtnSaveSiteClick(); // "Save to disk..."
    void saveToOpenFile();      // Ctrl+S
    void BitBtnPagesClick();    // "Browse..." for the page source
    void EditPagesChange();     // the page source typed, once the user leaves it
    void showPageCount(bool readAddresses);
    void pagesGiven(bool hadPages);
    void listTakenPages(); // the menu of "Start over"
    void forgetTakenPages(const std::string &engine);
    void New1Click(); // File, "New"
    // Asks whether to save changes that would be lost; false when the user cancels.
    bool changesMayGo();
    void showSiteFileName();

    // Submit Site and Manual Submit pages (enginepages.cpp)
    void LoadEngineLists();
    // Ticks each engine whose credential is set and unticks each one whose credential is not.
    void tickEnginesWithCredentials();
    void readConfiguration();
    // The first engines of the list, for which the table of category choices has room.
    std::size_t enginesWithChoice() const;
    void openEnginePage(const QListWidget *list, std::string_view key);
    void ListBoxEngineClick();
    void ComboCategoryChange();
    void ComboCategory2Change();
    void BitBtn4Click();            // "Select all"
    void BitBtn5Click();            // "Deselect all"
    void BitBtnHomePageClick();     // "Visit home page"
    void BitBtnAddURLClick();       // "Visit add URL page"
    void BitBtnSubmitManualClick(); // Manual Submit: "Submit now"
    void BitBtnHomePage2Click();    // Manual Submit: "Visit home page"

    // Report page and the run (reportpage.cpp)
    int engineCount() const override;
    std::string engineCaption(int position) const override;
    bool engineTicked(int position) const override;
    SiteValues siteValues() const override;
    // The row's columns from the left; those not given are emptied.
    void setReportRow(int row, const QStringList &texts);
    void reportEngineStarted(const QString &engineSection);
    void reportEngineDone(const EngineResult &result);
    void reportLeftOut(const QString &address, const QString &reason);
    void showChosenAnswer();
    void enableServerResponse();
    void setRunning(bool running);
    void endRun();
    void BitBtnSubmit2Click(); // "Submit now"
    void BitBtnStopClick();    // "Stop"
    void BitBtnSkipClick();    // "Skip"
    void openReportFile(const QString &path);
    void BitBtnLogFileClick();   // "View log file..."
    void BitBtnServerClick();    // "View server response"
    void listEarlierLogs();      // the menu of "Earlier runs"
    void BitBtnPagesViewClick(); // "Pages and index..."
    void stopAfterAsking();      // Esc during a run
    void submitFromKeyboard();   // Ctrl+Return

    // Tools and Help menus (toolsmenu.cpp)
    void readProxySettings();
    void writeProxySettings();
    // How the run and the window's own requests reach the network: through the proxy set
    // now, without a limit on silence (as the window has always sent).
    NetworkSettings networkSettings() const;
    void Preferences1Click();        // "Set proxy server..."
    void METAtaggenerator1Click();   // "META tag generator..."
    void IndexNowKey1Click();        // "IndexNow key..."
    void Accounts1Click();           // "Accounts..."
    void About1Click();              // "About"
    void Zentaporixhomepage1Click(); // "Zentaporix Web site"

    const std::unique_ptr<Ui::TFormMain> ui;
    const ProgramFiles m_files;
    ProxySettings m_proxy; // as the user set it; the run reads it at each request
    SubmissionRun m_run;

    EngineCategoryChoices FEngineCategory{};
    std::string m_indexNowKey;         // the site's IndexNow key, part of the site info
    std::string m_indexNowKeyLocation; // kept from the site file, which alone sets it
    bool m_pagesUnchecked = false;     // NoCheck=1, kept from the site file, which alone sets it
    SiteAccounts m_siteAccounts;       // as the site file says
    bool m_pagesHadSource = false;     // Pages held a source before the user changed it
    QString m_siteFileDirectory;       // of the site file loaded last: a relative page source lies there
    QString m_startSiteFile;
    QString m_siteFileName;   // the site file the info came from or went to last
    SiteInfo m_savedSiteInfo; // as that file holds it
    QString m_openDialogFileName;
    QString m_saveDialogFileName = QStringLiteral("Default.zpx");

    bool m_shown = false;
    bool m_storeStateAtEnd = false; // only a window that was shown leaves its state behind
    bool m_running = false;
    bool m_closeRequested = false;
    int m_reportRow = -1;          // the row of the engine in progress, -1 before the first
    QList<EngineResult> m_results; // of each report row, as the run told it
    struct RunCounts {
        int ok = 0;
        int failed = 0;
    } m_runCounts; // of the run in progress, or of the last
};
