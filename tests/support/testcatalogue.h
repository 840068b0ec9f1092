#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// A form engine of a test's catalogue: its caption in the list, where its form goes and how,
// and its fields.
struct TestEngine {
    using Fields = QList<QPair<QByteArray, QByteArray>>;

    QByteArray caption;
    QByteArray action;
    QByteArray method = "GET";
    Fields fields = {{"url", "%URL%"}, {"kw", "%KEYWORDS%,,2"}};
    QByteArray numOfInputs = {}; // empty: the number of fields
};

// Zentaporix.ini listing the engines in their order, each with its section; an engine
// without an action or a method has none in its section.
QByteArray catalogueOf(const QList<TestEngine> &engines);
