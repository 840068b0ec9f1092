#pragma once

#include "pages/submissionrecord.h"

#include <QDialog>

#include <memory>

namespace Ui {
class PagesWindow;
}
class PagesModel;
class QChart;

// Every page of a site the ledger knows, with its state for each engine: chosen by text, engine
// and state, one page's whole history, the pages shown exported as CSV; and each engine's
// coverage of the site over time as a chart.
class PagesWindow : public QDialog
{
    Q_OBJECT

public:
    // Throws RecordError when the ledger cannot be read.
    PagesWindow(const RecordPlace &place, QWidget *parent = nullptr);
    ~PagesWindow() override;

private:
    void choosePages();
    void showHistory();
    void exportPages();
    void showCoverage();

    std::unique_ptr<Ui::PagesWindow> ui;
    RecordPlace m_place;
    PagesModel *m_model;
};
