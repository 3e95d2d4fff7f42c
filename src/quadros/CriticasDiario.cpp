#include "CriticasDiario.h"

#include "FbStatement.h"
#include "FbTransaction.h"

#include <QHash>
#include <stdexcept>

namespace CriticasDiario
{
namespace {

// RECTAB.CODRENUMERO as the rebuild before a Quadro 1 run writes it.
const QString kNumeroReconstruido = QStringLiteral(
    "CAST(SUBSTRING(R.CODRE FROM 1 FOR 4)||SUBSTRING(R.CODRE FROM 6 FOR 2)||"
    "SUBSTRING(R.CODRE FROM 9 FOR 2)||SUBSTRING(R.CODRE FROM 12 FOR 2) AS VARCHAR(13))");

QString nomesDaReceita(const QString &numero)
{
    return QStringLiteral("(SELECT COUNT(*) FROM RECTAB R WHERE %1 = %2)").arg(kNumeroReconstruido, numero);
}

// How many RECTAB rows name P.CODRE through the Quadros' join, and through the zero-padded form
// of a short code (0 for a code longer than ten characters).
const QString kNomesExatos = nomesDaReceita(QStringLiteral("(P.CODRE||'0000')"));
const QString kNomesPreenchidos = QStringLiteral("(CASE WHEN CHAR_LENGTH(P.CODRE) <= 10 THEN %1 ELSE 0 END)")
                                      .arg(nomesDaReceita(QStringLiteral("RPAD(P.CODRE, 10, '0')")));

const QString kLinhaDeReceita = QStringLiteral(
    "(P.BALCO LIKE '521%' OR P.BALCO LIKE '6212%' OR P.BALCO LIKE '6213%') AND P.CODRE IS NOT NULL");

// A check: which lines, as a condition on the line alone, and for the revenue checks a further
// condition that depends on P.CODRE only, which the totals evaluate once per code.
struct Critica
{
    QString nome;
    QString linha;
    QString codigo;
};

QString terminaEmBranco(const char *coluna)
{
    return QStringLiteral("CHAR_LENGTH(TRIM(TRAILING FROM P.%1)) < CHAR_LENGTH(P.%1)").arg(QLatin1String(coluna));
}

QString literalData(const QDate &data)
{
    return QStringLiteral("TIMESTAMP '%1 00:00:00'").arg(data.toString(QStringLiteral("yyyy-MM-dd")));
}

std::vector<Critica> criticas(const Parametros &p)
{
    if (!p.fim.isValid())
        throw std::invalid_argument("data final inválida");
    QStringList brancos;
    for (const char *c : {"BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC"})
        brancos << terminaEmBranco(c);
    return {
        {QStringLiteral("horario_no_ultimo_dia"),
         QStringLiteral("P.DATAE > %1 AND P.DATAE < %2").arg(literalData(p.fim), literalData(p.fim.addDays(1))), {}},
        {QStringLiteral("sem_data"), QStringLiteral("P.DATAE IS NULL"), {}},
        {QStringLiteral("fora_do_exercicio"),
         QStringLiteral("P.DATAE IS NOT NULL AND EXTRACT(YEAR FROM P.DATAE) <> %1").arg(p.ano), {}},
        {QStringLiteral("sem_tipo"), QStringLiteral("P.IE IS NULL"), {}},
        {QStringLiteral("sem_valor"), QStringLiteral("P.DEBIT IS NULL AND P.CREDI IS NULL"), {}},
        {QStringLiteral("espacos_no_fim"), QLatin1Char('(') + brancos.join(QStringLiteral(" OR ")) + QLatin1Char(')'), {}},
        {QStringLiteral("receita_sem_nome"), kLinhaDeReceita,
         QStringLiteral("%1 = 0 AND %2 = 0").arg(kNomesExatos, kNomesPreenchidos)},
        {QStringLiteral("receita_com_varios_nomes"), kLinhaDeReceita,
         QStringLiteral("(%1 >= 2 OR (%1 = 0 AND %2 >= 2))").arg(kNomesExatos, kNomesPreenchidos)},
        {QStringLiteral("fonte_sem_nome"),
         QStringLiteral("P.FONGRUPO IS NOT NULL AND CHAR_LENGTH(P.FONGRUPO) > 0 AND "
                        "NOT EXISTS (SELECT 1 FROM FONGRUPO F WHERE F.FONGRUPO = P.FONGRUPO)"),
         {}},
        {QStringLiteral("vinculo_sem_nome"),
         QStringLiteral("P.VINGRUPO IS NOT NULL AND P.VINCODIGO IS NOT NULL AND NOT EXISTS "
                        "(SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO)"),
         {}},
    };
}

const Critica &critica(const std::vector<Critica> &todas, const QString &nome)
{
    for (const Critica &c : todas)
        if (c.nome == nome)
            return c;
    throw std::invalid_argument(QStringLiteral("Crítica desconhecida: %1").arg(nome).toStdString());
}

QString condicaoCompleta(const Critica &c)
{
    return c.codigo.isEmpty() ? c.linha : QStringLiteral("%1 AND %2").arg(c.linha, c.codigo);
}

// Three sums per check: lines, debits, credits, over `origem` where the check's condition holds.
QString somas(const QStringList &condicoes, const QString &linhas, const QString &origem)
{
    QStringList colunas;
    for (const QString &c : condicoes)
        colunas << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0)").arg(c, linhas)
                << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN P.DEBIT END), 0)").arg(c)
                << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN P.CREDI END), 0)").arg(c);
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + origem;
}

} // namespace

const QStringList &Nomes()
{
    static const QStringList nomes = [] {
        QStringList n;
        for (const Critica &c : criticas({QDate(2000, 1, 1), 2000}))
            n << c.nome;
        return n;
    }();
    return nomes;
}

bool Existe(const QString &nome)
{
    return Nomes().contains(nome);
}

QString Descricao(const QString &nome, const Parametros &parametros)
{
    static const QHash<QString, QString> descricoes = {
        {QStringLiteral("horario_no_ultimo_dia"),
         QStringLiteral("Lançamentos da data final com horário após 00:00:00: ficam fora dos quadros")},
        {QStringLiteral("sem_data"), QStringLiteral("Lançamentos sem data")},
        {QStringLiteral("fora_do_exercicio"), QStringLiteral("Lançamentos com data fora do exercício de %1 (chave ano de TELV.INI)")},
        {QStringLiteral("sem_tipo"), QStringLiteral("Lançamentos sem tipo (IE)")},
        {QStringLiteral("sem_valor"), QStringLiteral("Lançamentos sem débito e sem crédito")},
        {QStringLiteral("espacos_no_fim"),
         QStringLiteral("Códigos terminados em espaço (conta, receita, fonte, vínculo, função, subfunção ou categoria)")},
        {QStringLiteral("receita_sem_nome"),
         QStringLiteral("Receitas cujo código não tem nome na tabela de receitas: saem sem nome nos quadros")},
        {QStringLiteral("receita_com_varios_nomes"),
         QStringLiteral("Receitas cujo código corresponde a mais de um nome na tabela de receitas")},
        {QStringLiteral("fonte_sem_nome"), QStringLiteral("Grupo de fonte sem cadastro")},
        {QStringLiteral("vinculo_sem_nome"), QStringLiteral("Vínculo (grupo e código) sem cadastro")},
    };
    const QString texto = descricoes.value(nome);
    if (texto.isEmpty())
        throw std::invalid_argument(QStringLiteral("Crítica desconhecida: %1").arg(nome).toStdString());
    return texto.contains(QLatin1String("%1")) ? texto.arg(parametros.ano) : texto;
}

QString Condicao(const QString &nome, const Parametros &parametros)
{
    return condicaoCompleta(critica(criticas(parametros), nome));
}

void Calcula(fb::Attachment &conexao, const Parametros &parametros, mem::MemTable &tabela)
{
    const std::vector<Critica> todas = criticas(parametros);
    if (!tabela.hasDefinitions())
        tabela.define({{QStringLiteral("CRITICA"), mem::ColumnType::Text, 30},
                       {QStringLiteral("DESCRICAO"), mem::ColumnType::Text, 200},
                       {QStringLiteral("LINHAS"), mem::ColumnType::Integer},
                       {QStringLiteral("DEBITO"), mem::ColumnType::Float},
                       {QStringLiteral("CREDITO"), mem::ColumnType::Float}});
    tabela.clear();

    // One pass over the lines for the checks on the line alone; the revenue checks, whose name
    // lookups depend on the code only, over the revenue lines summed by code.
    QStringList porLinha, porCodigo;
    QString linhaDosCodigos;
    for (const Critica &c : todas) {
        if (c.codigo.isEmpty()) {
            porLinha << c.linha;
        } else {
            porCodigo << c.codigo;
            linhaDosCodigos = c.linha; // the same for every revenue check
        }
    }
    const QString codigos = QStringLiteral("(SELECT P.CODRE, COUNT(*) AS LINHAS, SUM(P.DEBIT) AS DEBIT, "
                                           "SUM(P.CREDI) AS CREDI FROM CONDIA_TCE P WHERE %1 GROUP BY P.CODRE) P")
                                .arg(linhaDosCodigos);
    try {
        fb::Transaction transacao(conexao, fb::Transaction::Access::ReadOnly);
        const fb::ResultSet linhas = fb::query(transacao, somas(porLinha, QStringLiteral("1"), QStringLiteral("CONDIA_TCE P")));
        const fb::ResultSet receitas = fb::query(transacao, somas(porCodigo, QStringLiteral("P.LINHAS"), codigos));
        transacao.commit();
        int iLinha = 0, iCodigo = 0;
        for (const Critica &c : todas) {
            const bool deCodigo = !c.codigo.isEmpty();
            const fb::Row &valores = deCodigo ? receitas.rows.front() : linhas.rows.front();
            const size_t base = size_t(3 * (deCodigo ? iCodigo++ : iLinha++));
            const int r = tabela.append();
            tabela.setValue(r, CRITICA, c.nome);
            tabela.setValue(r, DESCRICAO, Descricao(c.nome, parametros));
            tabela.setValue(r, LINHAS, valores[base]);
            tabela.setValue(r, DEBITO, valores[base + 1]);
            tabela.setValue(r, CREDITO, valores[base + 2]);
        }
    } catch (...) {
        tabela.clear();
        throw;
    }
}

Contagem Conta(fb::Attachment &conexao, const QString &nome, const Parametros &parametros)
{
    const QString sql = somas({Condicao(nome, parametros)}, QStringLiteral("1"), QStringLiteral("CONDIA_TCE P"));
    fb::Transaction transacao(conexao, fb::Transaction::Access::ReadOnly);
    const fb::Row valores = fb::query(transacao, sql).rows.front();
    transacao.commit();
    return {valores[0].toLongLong(), valores[1].toDouble(), valores[2].toDouble()};
}

void Lista(fb::Attachment &conexao, const QString &nome, const Parametros &parametros, mem::MemTable &linhas)
{
    LinhasDiario::Selecao selecao;
    selecao.condicao = Condicao(nome, parametros);
    LinhasDiario::Carrega(conexao, selecao, linhas);
}

} // namespace CriticasDiario
