#pragma once

#include "TempDatabase.h"

#include <QDate>
#include <QTime>
#include <QString>
#include <QVariant>
#include <vector>

// One journal line for fixtures. Amounts are exact decimal texts ("1234.56"); an empty text is NULL.
struct Lancamento
{
    QString balco;
    QString codre;
    QDate data = QDate(2020, 1, 15);
    QVariant ie = 1; // null for none
    QString debit;
    QString credi;
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
    QString cdfuncao;
    QString cdsubfuncao;
    QString cdcatec;
    QVariant fichaDes;
    QVariant pkemp;
    QTime hora = QTime(0, 0);
    bool semData = false; // DATAE null
};

// Appends lines to CONDIA_TCE in one transaction, numbering them after the existing ones.
void insereLancamentos(TempDatabase &db, const std::vector<Lancamento> &linhas);
