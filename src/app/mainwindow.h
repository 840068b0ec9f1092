#pragma once

#include "ui_mainwindow.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();

    void LoadEngineLists();
    void ReadConfiguration();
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
