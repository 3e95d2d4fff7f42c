#pragma once

#include <QDate>
#include <QString>

// Run parameters that a report run sets just before a generator runs; each generator keeps its own.
struct ParametrosExecucao
{
    QString DataFimSQL; // end of the period as an SQL date literal, quotes included: '31.03.2020'
    int Escala = 1;     // 1 for "R$1", 1000 for "R$1000"

    static QString dataSQL(const QDate &data) { return QLatin1Char('\'') + data.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\''); }
    static ParametrosExecucao para(const QDate &fim, int escala) { return {dataSQL(fim), escala}; }
};

// A WHERE text with the end date between its two pieces.
struct TextoWhere
{
    const char *antes = nullptr;
    const char *depois = nullptr;

    bool vazio() const { return antes == nullptr; }
    QString com(const QString &dataFimSQL) const
    {
        return vazio() ? QString() : QString::fromUtf8(antes) + dataFimSQL + QString::fromUtf8(depois);
    }
};
