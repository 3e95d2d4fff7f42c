#pragma once

#include "DemoDatabase.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

// The command line of gerademo:
//   gerademo --pasta DIR [--ano 2020] [--linhas N] [--semente S] [--substituir]
struct GeraDemoArguments
{
    QString pasta;
    demo::DemoOptions options;
    bool ajuda = false;

    // Throws UsageError with the Portuguese reason.
    static GeraDemoArguments parse(const QStringList &arguments);
    static QString usage();
};

class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
