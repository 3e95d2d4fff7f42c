/*
 * Fills a database with a small 2020 budget journal: one DESDIS row, then seven entries handed
 * together to insereLancamentos. The expense entries are built by a local lambda, so they differ
 * only in account, date and amount.
 */
#include "DiarioIndice.h"

#include "Diario.h"

void insereDiarioIndice(TempDatabase &db)
{
    db.run("INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (1, '10', '301', '3.3.90.39.00', '90')");
    const auto despesa = [](const char *conta, const QDate &data, const char *valor) {
        Lancamento l{conta, "", data, 1, "0.00", valor, "01", "310", "001", "10", "301", "3.3.90.39.00"};
        // Links the expense to the DESDIS row inserted above, whose FICHA is 1.
        l.fichaDes = 1;
        return l;
    };
    insereLancamentos(db, {
                              {"621200000", "11130311", QDate(2020, 2, 1), 1, "0.00", "150000.37"},
                              {"621200000", "17180121", QDate(2020, 3, 1), 1, "0.00", "70000.11"},
                              despesa("622130100", QDate(2020, 2, 1), "40000.45"),
                              despesa("622130300", QDate(2020, 2, 1), "30000.10"),
                              despesa("622130400", QDate(2020, 2, 1), "20000.99"),
                              despesa("622130400", QDate(2020, 5, 4), "15000.00"),
                              {"621200000", "11130311", QDate(2020, 7, 1), 1, "0.00", "10.00"},
                          });
}
