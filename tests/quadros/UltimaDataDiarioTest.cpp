#include "EtapasExecucao.h"
#include "QuadroFixture.h"

#include <QStringList>

namespace {

struct Dia
{
    QDate data;
    QTime hora = QTime(0, 0);
    bool semData = false;
};

// The last date among the lines of a fiscal year, as the journal's own MAX over that year gives
// it, whichever index DATAE has: walked along an ascending index, else read by MAX itself
// (through a descending index, or whole). Lines of other years lie before and after it.
class UltimaDataDiario : public QuadroFixture
{
protected:
    void preenche(const std::vector<Dia> &dias)
    {
        db.run("DELETE FROM CONDIA_TCE");
        std::vector<Lancamento> linhas;
        for (const Dia &d : dias) {
            Lancamento l{"621200000", "1", d.data, 1, "1.00", ""};
            l.hora = d.hora;
            l.semData = d.semData;
            linhas.push_back(l);
        }
        insereLancamentos(db, linhas);
    }

    QDate daMaxima(int exercicio)
    {
        const fb::ResultSet &rs = consulta.abre(
            QStringLiteral("SELECT MAX(DATAE) FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM DATAE) = %1").arg(exercicio));
        const QVariant v = rs.rows.front().front();
        return v.isNull() ? QDate() : v.toDateTime().date();
    }
};

TEST_F(UltimaDataDiario, IsTheDayOfTheLastEntryWhateverTheIndexOnTheDate)
{
    const QTime noite(23, 59, 59);
    const std::vector<std::vector<Dia>> diarios = {
        {},
        {{{}, {}, true}},
        {{QDate(2020, 12, 31)}},
        {{QDate(2020, 1, 2)}, {QDate(2020, 12, 31), noite}, {{}, {}, true}, {QDate(2020, 6, 30)}},
        {{QDate(2020, 3, 31), noite}, {QDate(2020, 4, 1)}, {QDate(2020, 3, 31)}},
        {{QDate(2019, 12, 31)}, {QDate(2021, 1, 5), QTime(10, 30)}, {QDate(2020, 7, 14)}},
        {{QDate(1, 1, 1)}, {QDate(9999, 12, 31), noite}},
        {{QDate(1900, 2, 28)}, {QDate(2100, 3, 1)}, {QDate(2000, 2, 29)}},
    };
    const QStringList indices = {
        QString(), // ascending: walked
        QStringLiteral("CREATE DESCENDING INDEX IX_DESC_DATAE ON CONDIA_TCE (DATAE)"),
        QStringLiteral("ALTER INDEX IX_DESC_DATAE INACTIVE"), // walked again
        QStringLiteral("DROP INDEX IX_CONDIA_TCE_DATAE"),
    };
    int comUltimoDia = 0;
    for (const QString &indice : indices) {
        if (!indice.isEmpty())
            db.run(indice);
        for (size_t d = 0; d < diarios.size(); ++d) {
            SCOPED_TRACE(indice.toStdString() + " / journal " + std::to_string(d));
            preenche(diarios[d]);
            for (const int exercicio : {2020, 1, 9999}) {
                const QDate esperada = daMaxima(exercicio);
                comUltimoDia += esperada.isValid();
                EXPECT_EQ(UltimaDataDoDiario(consulta, exercicio), esperada) << exercicio;
            }
        }
    }
    EXPECT_EQ(comUltimoDia, 4 * 6);
}

} // namespace
