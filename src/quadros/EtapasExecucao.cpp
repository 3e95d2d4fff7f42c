#include "EtapasExecucao.h"

#include <QDateTime>

const QString MensagemPeriodoRecusado = QStringLiteral(
    "A data final informada para calculo do relatório é maior que a ultima data encontrada nos \r"
    "lançamentos do Diário AUDESP, esse quadro só poderá ser gerado no período informado após \r"
    "efetuar os lançamentos de rotina para o mesmo período!");

bool PeriodoCobertoPeloDiario(ConsultaClasse &qrAtualiza, const QDate &dataFim)
{
    const fb::ResultSet &rs = qrAtualiza.abre(QStringLiteral("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE"));
    const QVariant data = rs.rows.empty() ? QVariant() : rs.rows.front().front();
    if (data.isNull())
        return false;
    return dataFim.month() <= data.toDateTime().date().month();
}

void AtualizaCodigosReceita(ConsultaClasse &qrAtualiza)
{
    qrAtualiza.executa(QStringLiteral(
        "UPDATE RECTAB SET RECTAB.CODRENUMERO = CAST(SUBSTRING(RECTAB.CODRE FROM 1 FOR 4)||  "
        "SUBSTRING(RECTAB.CODRE FROM 6 FOR 2)||  SUBSTRING(RECTAB.CODRE FROM 9 FOR 2)||  "
        "SUBSTRING(RECTAB.CODRE FROM 12 FOR 2) AS VARCHAR(13))"));
}
