/*
 * Builds a yearly index by running Quadro 5's generator once per covered quarter, then combining
 * one row of its third table with the revenue base left in the run's context. The quarter ends are
 * settled first, because the LeituraPorFins that all the runs share is made from the complete
 * list. When no quarter is covered, the index is left empty and no wait screen opens.
 */
#include "IndiceSaude.h"

#include "EtapasExecucao.h"
#include "InstrucoesConfiguradas.h"
#include "LeituraPorFins.h"
#include "TEnsinoQ5.h"
#include "Tdm.h"

namespace {

// Each name is both a column of the index and a field read from cdsQ5C, so the two must stay
// equal.
const char *const kDespesas[] = {"EMPENHADO", "EMPENHADO_PER", "LIQUIDADO", "LIQUIDADO_PER", "PAGO", "PAGO_PER"};

void defineColunas(mem::MemTable &indice)
{
    std::vector<mem::ColumnDef> colunas = {{QStringLiteral("FIM"), mem::ColumnType::Text, 10},
                                           {QStringLiteral("BASE"), mem::ColumnType::Money},
                                           {QStringLiteral("MINIMO"), mem::ColumnType::Money}};
    for (const char *campo : kDespesas)
        colunas.push_back({QString::fromLatin1(campo), mem::ColumnType::Money});
    colunas.push_back({QStringLiteral("FALTA_PAGO"), mem::ColumnType::Money});
    indice.define(std::move(colunas));
}

// Finds the row by its exact title. The caller turns -1 into null expenses and a paid amount of
// zero.
int linhaDespesaLiquida(const mem::MemTable &cdsQ5C)
{
    for (int r = 0; r < cdsQ5C.rowCount(); ++r)
        if (cdsQ5C.value(r, QStringLiteral("TITULO")).toString() == QString::fromUtf8(TEnsinoQ5::TituloDespesaLiquida))
            return r;
    return -1;
}

// The quarter ends of `ate`'s year up to `ate`, up to the first the journal has not reached.
std::vector<QDate> trimestresCobertos(const QDate &ate, const QDate &ultimaDataDoDiario)
{
    std::vector<QDate> fins;
    for (int mes = 3; mes <= 12; mes += 3) {
        const QDate fim(ate.year(), mes, QDate(ate.year(), mes, 1).daysInMonth());
        // Later ends cannot pass once one fails, hence the break. With `ate` at 15 August and a
        // journal reaching August, 31 March and 30 June are kept and 30 September stops the loop.
        if (fim > ate || !PeriodoCoberto(ultimaDataDoDiario, fim))
            break;
        fins.push_back(fim);
    }
    return fins;
}

} // namespace

void CalculaIndiceSaude(Tdm &dm, const QDate &ate, Dinheiro percentualMinimo, mem::MemTable &indice,
                        FabricaTelaEspera &espera)
{
    if (!indice.hasDefinitions())
        defineColunas(indice);
    indice.clear();
    const std::vector<QDate> fins = trimestresCobertos(ate, UltimaDataDoDiario(dm.qrAtualiza, ate.year()));
    if (fins.empty())
        return;
    const Instrucoes instrucoes = InstrucoesConfiguradas();
    const std::unique_ptr<TelaEspera> tela = espera.abre();
    // Every quarter's Quadro 5 from one reading of the journal per statement shape.
    LeituraPorFins conjunta(dm.cdsClasse, fins);
    for (const QDate &fim : fins) {
        // A new context and new tables per quarter keep one quarter's bases and rows out of the
        // next.
        ContextoExecucao contexto(dm.cdsClasse, ParametrosExecucao::para(fim, 1, instrucoes), &conjunta);
        mem::MemTable a, b, c;
        TEnsinoQ5::GeraQuadro(a, b, c, contexto);
        const int liquida = linhaDespesaLiquida(c);
        // The base is filled by the generator, so it can be read only after GeraQuadro.
        const Dinheiro base = contexto.bases.arrecadacao;
        const Dinheiro minimo = base.vezesPercentual(percentualMinimo);
        const int r = indice.append();
        indice.setValue(r, QStringLiteral("FIM"), fim.toString(Qt::ISODate));
        indice.setValue(r, QStringLiteral("BASE"), QVariant::fromValue(base));
        indice.setValue(r, QStringLiteral("MINIMO"), QVariant::fromValue(minimo));
        for (const char *campo : kDespesas)
            indice.setValue(r, QString::fromLatin1(campo), liquida < 0 ? QVariant() : c.value(liquida, campo));
        const Dinheiro pago = liquida < 0 ? Dinheiro() : Dinheiro::deValor(c.value(liquida, QStringLiteral("PAGO")));
        // With a base of 1000.00 and 15 percent the minimum is 150.00: 120.00 paid leaves 30.00
        // missing, 160.00 paid leaves zero.
        indice.setValue(r, QStringLiteral("FALTA_PAGO"), QVariant::fromValue(minimo > pago ? minimo - pago : Dinheiro()));
    }
}
