#include "EtapasExecucao.h"

#include "FbError.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

const QString MensagemPeriodoRecusado = QStringLiteral(
    "A data final informada para calculo do relatório é maior que a ultima data encontrada nos \r"
    "lançamentos do Diário AUDESP, esse quadro só poderá ser gerado no período informado após \r"
    "efetuar os lançamentos de rotina para o mesmo período!");

QDate UltimaDataDoDiario(ConsultaClasse &qrAtualiza)
{
    const fb::ResultSet &rs = qrAtualiza.abre(QStringLiteral("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE"));
    const QVariant data = rs.rows.empty() ? QVariant() : rs.rows.front().front();
    return data.isNull() ? QDate() : data.toDateTime().date();
}

bool PeriodoCoberto(const QDate &ultimaDataDoDiario, const QDate &dataFim)
{
    return ultimaDataDoDiario.isValid() && dataFim.month() <= ultimaDataDoDiario.month();
}

bool PeriodoCobertoPeloDiario(ConsultaClasse &qrAtualiza, const QDate &dataFim)
{
    return PeriodoCoberto(UltimaDataDoDiario(qrAtualiza), dataFim);
}

ErroReceitasBloqueadas::ErroReceitasBloqueadas()
    : std::runtime_error("Outro programa está alterando a tabela de receitas (RECTAB) e não a liberou. "
                         "Aguarde que ele termine e tente novamente.")
{
}

namespace {

// A conflict comes only when another run's rebuild committed, so a run needs at most one attempt
// more than the runs rebuilding with it; twenty outlast any department printing at one moment.
constexpr int kTentativasReconstrucao = 20;
// A program that keeps a row locked for five waits will not let go soon; with waits of at most
// five seconds the user hears of it within half a minute.
constexpr int kEsperasPermitidas = 5;

void esperaAntesDeRepetir(int tentativa)
{
    // Staggered, so runs that lost to the same writer do not all collide again.
    QThread::msleep(20 * tentativa + QRandomGenerator::global()->bounded(30));
}

// The code without separators: characters 1-4, 6-7, 9-10 and 12-13 of CODRE.
const QString kCodigoReconstruido = QStringLiteral(
    "CAST(SUBSTRING(RECTAB.CODRE FROM 1 FOR 4)||  SUBSTRING(RECTAB.CODRE FROM 6 FOR 2)||  "
    "SUBSTRING(RECTAB.CODRE FROM 9 FOR 2)||  SUBSTRING(RECTAB.CODRE FROM 12 FOR 2) AS VARCHAR(13))");

} // namespace

void AtualizaCodigosReceita(ConsultaClasse &qrAtualiza, int esperaBloqueioSegundos)
{
    const QString atualiza = QStringLiteral("UPDATE RECTAB SET RECTAB.CODRENUMERO = ") + kCodigoReconstruido +
                             QStringLiteral(" WHERE RECTAB.CODRENUMERO IS DISTINCT FROM ") + kCodigoReconstruido;
    // Its own transaction, committed at once. Under read committed a run that waited for another
    // run's rebuild fails with an update conflict once that one commits; every run writes the
    // same codes derived from CODRE, so running it again gives what a serial run gives.
    QElapsedTimer decorrido;
    decorrido.start();
    const qint64 esperaMs = qint64(esperaBloqueioSegundos) * 1000;
    for (int tentativa = 1;; ++tentativa) {
        try {
            qrAtualiza.executa(atualiza, esperaBloqueioSegundos);
            return;
        } catch (const fb::Error &e) {
            if (!e.isConcurrencyConflict())
                throw;
            // A wait that timed out reports an update conflict like a lost race does, so the
            // patience is counted in time: one more full wait must still fit.
            const bool outraEsperaCabe = decorrido.elapsed() + esperaMs <= kEsperasPermitidas * esperaMs;
            if (tentativa == kTentativasReconstrucao || !outraEsperaCabe)
                throw ErroReceitasBloqueadas();
        }
        esperaAntesDeRepetir(tentativa);
    }
}
