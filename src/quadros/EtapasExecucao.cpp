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

namespace {

QString literal(const QDate &dia)
{
    return dia.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate dataLida(const fb::ResultSet &rs)
{
    const QVariant data = rs.rows.empty() ? QVariant() : rs.rows.front().front();
    return data.isNull() ? QDate() : data.toDateTime().date();
}

// The engine finds a MAX through a descending index only; with an ascending one it reads the
// whole journal. Whether DATAE leads an active ascending index and none descending.
bool soIndiceAscendenteDaData(ConsultaClasse &consulta)
{
    const fb::ResultSet &rs = consulta.abre(QStringLiteral(
        "SELECT COALESCE(I.RDB$INDEX_TYPE, 0) FROM RDB$INDICES I "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "WHERE I.RDB$RELATION_NAME = 'CONDIA_TCE' AND S.RDB$FIELD_NAME = 'DATAE' AND S.RDB$FIELD_POSITION = 0 "
        "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0"));
    bool ascendente = false;
    for (const fb::Row &r : rs.rows) {
        if (r.front().toLongLong() != 0)
            return false;
        ascendente = true;
    }
    return ascendente;
}

// The day of the first line at or after the start of `dia`; invalid when none. The ascending
// index is walked from that day: a few pages read, whatever the size of the journal.
QDate primeiroDiaDesde(ConsultaClasse &consulta, const QDate &dia)
{
    return dataLida(consulta.abre(QStringLiteral("SELECT FIRST 1 DATAE FROM CONDIA_TCE WHERE DATAE >= '%1' ORDER BY DATAE")
                                      .arg(literal(dia))));
}

// The last day with lines in [desde, alem): from the first such day, steps that double while
// lines lie beyond them, then halving between the last day found and the first day known to lie
// beyond every line of the range.
QDate ultimoDiaPeloIndice(ConsultaClasse &consulta, const QDate &desde, QDate alem)
{
    const auto dentro = [&](const QDate &achado) { return achado.isValid() && achado < alem; };
    QDate ultimo = primeiroDiaDesde(consulta, desde);
    if (!dentro(ultimo))
        return {};
    for (qint64 passo = 1;; passo *= 2) {
        const QDate alvo = ultimo.addDays(passo);
        if (alvo >= alem)
            break;
        const QDate achado = primeiroDiaDesde(consulta, alvo);
        if (!dentro(achado)) {
            alem = alvo;
            break;
        }
        ultimo = achado;
    }
    while (ultimo.daysTo(alem) > 1) {
        const QDate meio = ultimo.addDays(ultimo.daysTo(alem) / 2);
        const QDate achado = primeiroDiaDesde(consulta, meio);
        if (dentro(achado))
            ultimo = achado;
        else
            alem = meio;
    }
    return ultimo;
}

} // namespace

QDate UltimaDataDoDiario(ConsultaClasse &qrAtualiza, int exercicio)
{
    const QDate inicio(exercicio, 1, 1), alem(exercicio + 1, 1, 1);
    if (soIndiceAscendenteDaData(qrAtualiza))
        return ultimoDiaPeloIndice(qrAtualiza, inicio, alem);
    // The engine's dates end with the year 9999, which then needs no upper bound.
    const QString ate = alem.year() <= 9999 ? QStringLiteral(" AND DATAE < '%1'").arg(literal(alem)) : QString();
    return dataLida(qrAtualiza.abre(
        QStringLiteral("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE WHERE DATAE >= '%1'%2").arg(literal(inicio), ate)));
}

QString MensagemForaDoExercicio(const QDate &dataFim, int exercicio)
{
    return QStringLiteral("A data final %1 está fora do exercício de %2: informe uma data entre 01/01/%2 e 31/12/%2.")
        .arg(dataFim.toString(QStringLiteral("dd/MM/yyyy")))
        .arg(exercicio);
}

QString RecusaForaDoExercicio(const QDate &dataFim, int exercicio)
{
    return dataFim.year() != exercicio ? MensagemForaDoExercicio(dataFim, exercicio) : QString();
}

QString RecusaDoPeriodo(ConsultaClasse &qrAtualiza, const QDate &dataFim, int exercicio)
{
    if (const QString fora = RecusaForaDoExercicio(dataFim, exercicio); !fora.isEmpty())
        return fora;
    return PeriodoCoberto(UltimaDataDoDiario(qrAtualiza, exercicio), dataFim) ? QString() : MensagemPeriodoRecusado;
}

bool PeriodoCoberto(const QDate &ultimaDataDoDiario, const QDate &dataFim)
{
    return ultimaDataDoDiario.isValid() && dataFim.month() <= ultimaDataDoDiario.month();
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
