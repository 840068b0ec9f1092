/*
 * Builds the text of an engine catalogue from a list of test engines.
 */
#include "testcatalogue.h"

#include "catalogue/captiontext.h"

QByteArray catalogueOf(const QList<TestEngine> &engines)
{
    QByteArray ini = "[ListOfSites]\r\nNumberOfSites=" + QByteArray::number(engines.size()) + "\r\n";
    for (qsizetype i = 0; i < engines.size(); ++i)
        ini += QByteArray::number(i + 1) + "=" + engines[i].caption + "\r\n";
    for (const TestEngine &engine : engines) {
        // The section name is derived from the caption and may differ from it.
        ini += "[" + QByteArray::fromStdString(GetEngineSection(engine.caption.toStdString())) + "]\r\n";
        if (!engine.action.isEmpty())
            ini += "Action=" + engine.action + "\r\n";
        if (!engine.method.isEmpty())
            ini += "Method=" + engine.method + "\r\n";
        // A given numOfInputs wins, so a test can write a count that disagrees with the fields.
        ini += "NumOfInputs="
            + (engine.numOfInputs.isEmpty() ? QByteArray::number(engine.fields.size()) : engine.numOfInputs) + "\r\n";
        // Keys count from 1: the default fields become Input1=url, Value1=%URL%, Input2=kw and
        // Value2=%KEYWORDS%,,2.
        for (qsizetype k = 0; k < engine.fields.size(); ++k) {
            const QByteArray n = QByteArray::number(k + 1);
            ini +=
                "Input" + n + "=" + engine.fields[k].first + "\r\nValue" + n + "=" + engine.fields[k].second + "\r\n";
        }
    }
    return ini;
}
