#pragma once

#include "Diario.h"
#include "TempDatabase.h"

// A small journal for the conference query: eight lines, one without an account, forming six
// groups (in the statement's order):
//   0 562120000  01/04/2020  function 12, subfunction 361, source 02, 320/001        5,00
//   1 62'100000  20/01/2020  10/301, 01, 310/001 (an apostrophe in the account)      7,00
//   2 621200000  10/01/2020  10/301, 01, 310/001, 3.3.90.30.00, credits only          0,00
//   3 621200000  10/01/2020  10/302, 01, 310/001, 3.3.90.39.00                       50,00
//   4 621210000  15/02/2020  10/301, 01, earmarks null (two lines)                  241,00
//   5 622130100  31/03/2020  classified by commitment 1: 10/305, 3.3.90.39.00, 310/002  1.000,10
// Commitment 1 has the category 3.3.90.39.00; no other line points at a commitment.
// One line with its classification on the entry itself; an empty text is NULL.
inline Lancamento lancamentoConsulta(const QString &balco, const QDate &data, const QString &debit,
                                     const QString &credi, const QString &fongrupo, const QString &vingrupo,
                                     const QString &vincodigo, const QString &funcao, const QString &subfuncao,
                                     const QString &catec)
{
    Lancamento l;
    l.balco = balco;
    l.data = data;
    l.debit = debit;
    l.credi = credi;
    l.fongrupo = fongrupo;
    l.vingrupo = vingrupo;
    l.vincodigo = vincodigo;
    l.cdfuncao = funcao;
    l.cdsubfuncao = subfuncao;
    l.cdcatec = catec;
    return l;
}

inline void criaDiarioConsulta(TempDatabase &db)
{
    db.run("INSERT INTO DESPES VALUES (1, '10.305.0001', '3.3.90.39.00', '3.3.90.36.00');"
           "INSERT INTO TABCATEC VALUES ('3.3.90.30.00', 'Material de Consumo');"
           "INSERT INTO TABCATEC VALUES ('3.3.90.39.00', 'Outros Serviços de Terceiros - PJ')");
    const QDate jan10(2020, 1, 10), fev15(2020, 2, 15);
    Lancamento comEmpenho = lancamentoConsulta("622130100", QDate(2020, 3, 31), "0.00", "1000.10", "01", "310", "002", "", "", "");
    comEmpenho.pkemp = 1;
    const QString c30 = "3.3.90.30.00";
    insereLancamentos(db, {
        lancamentoConsulta("621200000", jan10, "", "100.00", "01", "310", "001", "10", "301", c30),
        lancamentoConsulta("621200000", jan10, "0.00", "50.00", "01", "310", "001", "10", "302", "3.3.90.39.00"),
        lancamentoConsulta("621210000", fev15, "10.00", "250.25", "01", "", "", "10", "301", c30),
        lancamentoConsulta("621210000", fev15, "0.00", "0.75", "01", "", "", "10", "301", c30),
        comEmpenho,
        lancamentoConsulta("562120000", QDate(2020, 4, 1), "0.00", "5.00", "02", "320", "001", "12", "361", c30),
        lancamentoConsulta("", jan10, "0.00", "999.00", "01", "310", "001", "10", "301", c30),
        lancamentoConsulta("62'100000", QDate(2020, 1, 20), "0.00", "7.00", "01", "310", "001", "10", "301", c30),
    });
}
