#pragma once

#include "ui_mainwindow.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();

    void LoadEngineLists();
    void ReadConfiguration();
    QString CategoryFileName(std::string_view engineSection) const;
    void SubmitSite();

    void BitBtnNextSiteClick();
    void BitBtn2Click();
    void BitBtnSubmit1Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn14Click();
    void Exit1Click();
    void Helpcontents1Click();
    void ShowHelpTopic(int context);

    void connectHandlers();
    void setUpControls();

    Ui::TFormMain ui;
    QAction *N4 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N1 = nullptr;

    const QString FAppDir;
    bool FStopRequested = false;
    std::array<std::uint8_t, kEngineCategoryRoom> FEngineCategory{};
    bool FShown = false;
};
