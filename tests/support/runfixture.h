#pragma once

#include "submit/submissionrun.h"

#include <QList>
#include <QStringList>

// The site and the engines of a run in a test, every engine ticked, as a window or a site
// file would give them.
class ScriptedSource : public SubmissionSource
{
public:
    QStringList engines; // captions
    // Its pages are of sites not on this machine unless a test says otherwise: none is fetched
    // to be checked before it is sent.
    SiteValues site = [] {
        SiteValues values;
        values.pagesUnchecked = true;
        return values;
    }();

    int engineCount() const override { return static_cast<int>(engines.size()); }
    std::string engineCaption(int position) const override { return engines.at(position).toStdString(); }
    bool engineTicked(int) const override { return true; }
    SiteValues siteValues() const override { return site; }
};

// Everything a run reported.
struct RunRecord {
    QList<EngineResult> results;
    QStringList leftOut;    // "address reason"
    QStringList unreadable; // "sitemap reason"
    QStringList planned;    // "section url addresses body-bytes"

    // Records what the run reports from now on; the record must outlive the run.
    void follow(SubmissionRun &run);
};

// A run of the program directory's catalogue through the protocols of the program, as a test
// reaches the network.
RunRecord runOnce(const QString &programDir, const SubmissionSource &source, bool dryRun = false);
