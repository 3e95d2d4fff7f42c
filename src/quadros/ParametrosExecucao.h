#pragma once

#include <QDate>
#include <QString>

// How the passes of a section reach the database. Both give the same tables.
enum class Instrucoes {
    Unificadas,   // one statement per section: each pass's WHERE text a branch of its sums
    Especificadas // every pass its own statement, the reference texts as they stand
};

// Run parameters of a report run, carried by its ContextoExecucao.
struct ParametrosExecucao
{
    QDate fim;      // end of the period
    int Escala = 1; // 1 for "R$1", 1000 for "R$1000"
    Instrucoes instrucoes = Instrucoes::Unificadas;

    // The end as an SQL date literal, quotes included: '31.03.2020'.
    QString DataFimSQL() const { return dataSQL(fim); }

    static QString dataSQL(const QDate &data) { return QLatin1Char('\'') + data.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\''); }
    static ParametrosExecucao para(const QDate &fim, int escala, Instrucoes instrucoes = Instrucoes::Unificadas)
    {
        return {fim, escala, instrucoes};
    }
};
