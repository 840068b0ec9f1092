#pragma once

#include "platform/httpcli.h"
#include "platform/urlencoder.h"
#include "ui_mainwindow.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TIniFile;

// Room of the per-engine category choices: one byte for each of the first engines of the
// automatic list.
inline constexpr std::size_t kEngineCategoryRoom = 100;

class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    // programDir ends in the native separator; every file of the program lies below it.
    explicit TFormMain(QString programDir, QWidget *parent = nullptr);
    ~TFormMain() override;

    QString GetAppDir() const { return FAppDir; }

    // One catalogue value of the engine at engineIndex in the automatic list, expanded from
    // the site info as the controls hold it at the moment of the call.
    std::string ExpandValue(std::string_view value, int engineIndex, std::string_view engineSection) const;

    static std::string GetKeyword(std::string_view text, std::int32_t n);
    static std::size_t WordCutPos(std::string_view text, std::int32_t n);

    // Submits the site to every ticked engine and writes the report; an error that the
    // run cannot handle ends it, returns the Report page to its idle state and is thrown on.
    void SubmitSite();
    void BitBtnStopClick();
    QString LogFileName() const;

    // Readies the window's lists without showing it, for a run from the command line;
    // nothing is stored when such a window ends.
    void PrepareUnattended();

    // The site info in a site file; a write that fails throws "Unable to write to <file>".
    void SaveSiteInfo(const QString &fileName);
    void LoadSiteInfo(const QString &fileName);

Q_SIGNALS:
    // A report row's outcome: the engine section, "OK" or "Failed", the response file or the error text.
    void ReportRowDone(const QString &engineSection, const QString &status, const QString &detail);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();

    void LoadEngineLists();
    void ReadConfiguration();
    QString CategoryFileName(std::string_view engineSection) const;
    QString DefaultSiteFileName() const;
    // The first engines of the list, for which the table of category choices has room.
    std::size_t EnginesWithChoice() const;
    void OpenEnginePage(const QListWidget *list, std::string_view key);

    std::string FormData(const TIniFile &catalogue, const std::string &engineSection, int engineIndex);
    QString ResponseFileName(const std::string &engineSection) const;
    void SetReportRow(int row, const QString &engineSection, const QString &status, const QString &detail);
    void SetRunning(bool running);
    void CloseIfRequested();

    void BitBtnNextSiteClick();
    void BitBtn2Click();
    void BitBtnSubmit1Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn14Click();
    void BitBtnSubmit2Click();
    void BitBtnSkipClick();
    void BitBtnLogFileClick();
    void BitBtnServerClick();
    void HttpCli1Command(std::string &line);
    void HttpCli1HeaderBegin();
    void HttpCli1SendBegin();
    void HttpCli1SendData();
    void HttpCli1DocBegin();
    void HttpCli1DocData();
    void HttpCli1RequestDone();
    void Exit1Click();
    void New1Click();
    void BitBtnLoadSiteClick();
    void BitBtnSaveSiteClick();
    void ListBoxEngineClick();
    void ComboCategory2Change();
    void ComboCategoryChange();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtnHomePageClick();
    void BitBtnAddURLClick();
    void BitBtnSubmitManualClick();
    void BitBtnHomePage2Click();
    void ReadProxySettings();
    void WriteProxySettings();
    void Preferences1Click();
    void METAtaggenerator1Click();
    void About1Click();
    void Zentaporixhomepage1Click();
    void IndexNowKey1Click();
    void Helpcontents1Click();

    void connectHandlers();
    void setUpControls();
    void setUpButtonPictures();

    Ui::TFormMain ui;

    THttpCli HttpCli1;
    TNMURL NMURL;

    const QString FAppDir;
    bool FStopRequested = false;
    std::array<std::uint8_t, kEngineCategoryRoom> FEngineCategory{};
    bool FShown = false;
    bool FRunning = false;
    bool FCloseRequested = false;
    bool FStoreStateAtEnd = false; // only a window that was shown leaves its state behind
    std::string FIndexNowKey; // the site's IndexNow key, part of the site info
    QString FOpenDialogFileName;
    QString FSaveDialogFileName = QStringLiteral("Default.zpx");
};
