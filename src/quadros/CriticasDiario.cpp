#include "CriticasDiario.h"

#include "FbStatement.h"
#include "FbTransaction.h"

#include <QHash>
#include <QSet>
#include <algorithm>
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

// The Quadros' revenue lines (BALCO LIKE '521%' and so on): STARTING WITH picks the same lines at
// a smaller cost per line, and reads them through BALCO's index as LIKE does.
const QString kLinhaDeReceita = QStringLiteral("(P.BALCO STARTING WITH '521' OR P.BALCO STARTING WITH '6212' OR "
                                               "P.BALCO STARTING WITH '6213') AND P.CODRE IS NOT NULL");

// Firebird evaluates an expression each time a statement names it, even through a derived table.
// So the checks run in a few passes over the journal, each naming a line's conditions once, in a
// WHERE, and the conditional sums that name them again run over what the WHERE let through:
// - a pass without key: the lines failing any of its checks, then per check its lines and sums;
// - a pass with a key: the distinct keys of the lines `filtro` picks (every line when empty), then
//   per check the keys its condition holds for. The key holds every column the checks read on the
//   keys (with the length of those whose trailing blanks matter, since a comparison ignores them),
//   so a check true of a key is true of each of its lines. A few such keys are then counted by the
//   pass that reads every line, as conditions on the key items the check reads; many, by a second
//   reading of the pass grouped by key with its sums.
// DISTINCT drops repeated keys as it sorts, so it costs a fraction of grouping a million lines.
struct Passo
{
    QString filtro;
    QStringList chave;
    bool leTodasAsLinhas = false;
};

// A check: which lines, as a condition on the line alone, and for the checks that look names up a
// further condition on the line's codes only, with the key columns that condition reads; and the
// pass that counts it.
struct Critica
{
    QString nome;
    QString linha;
    QString codigo;
    const Passo *passo;
    QStringList lidas;
};

// LIKE compares character by character; = and CHAR_LENGTH(TRIM(...)) would cost more per line.
QString terminaEmBranco(const char *coluna)
{
    return QStringLiteral("P.%1 LIKE '% '").arg(QLatin1String(coluna));
}

QString literalData(const QDate &data)
{
    return QStringLiteral("TIMESTAMP '%1 00:00:00'").arg(data.toString(QStringLiteral("yyyy-MM-dd")));
}

// The date checks by themselves: where DATAE has an index, their pass reads only their lines.
const Passo kDatas;
const Passo kDemaisLinhas{{}, {}, true};
// The revenue lines grouped by code: CODRE's length goes with it, since CODRE||'0000' keeps the
// trailing blanks a comparison ignores.
const Passo kPorReceita{kLinhaDeReceita, {QStringLiteral("P.CODRE"), QStringLiteral("CHAR_LENGTH(P.CODRE)")}};
// Every line grouped by source and earmark; an empty source is no source but a blank one is.
const Passo kPorCadastro{{},
                         {QStringLiteral("P.FONGRUPO"), QStringLiteral("CHAR_LENGTH(P.FONGRUPO)"),
                          QStringLiteral("P.VINGRUPO"), QStringLiteral("P.VINCODIGO")}};

std::vector<Critica> criticas(const Parametros &p)
{
    if (!p.fim.isValid())
        throw std::invalid_argument("data final inválida");
    if (p.ano < 1 || p.ano > 9998)
        throw std::invalid_argument("exercício inválido");
    QStringList brancos;
    for (const char *c : {"BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC"})
        brancos << terminaEmBranco(c);
    // The year as a range of DATAE rather than EXTRACT(YEAR ...), which would cost a call per line.
    const QString exercicio = QStringLiteral("P.DATAE >= %1 AND P.DATAE < %2")
                                  .arg(literalData(QDate(p.ano, 1, 1)), literalData(QDate(p.ano + 1, 1, 1)));
    return {
        {QStringLiteral("horario_no_ultimo_dia"),
         QStringLiteral("P.DATAE > %1 AND P.DATAE < %2").arg(literalData(p.fim), literalData(p.fim.addDays(1))), {},
         &kDatas},
        {QStringLiteral("sem_data"), QStringLiteral("P.DATAE IS NULL"), {}, &kDatas},
        {QStringLiteral("fora_do_exercicio"), QStringLiteral("P.DATAE IS NOT NULL AND NOT (%1)").arg(exercicio), {},
         &kDatas},
        {QStringLiteral("sem_tipo"), QStringLiteral("P.IE IS NULL"), {}, &kDemaisLinhas},
        {QStringLiteral("sem_valor"), QStringLiteral("P.DEBIT IS NULL AND P.CREDI IS NULL"), {}, &kDemaisLinhas},
        {QStringLiteral("espacos_no_fim"), QLatin1Char('(') + brancos.join(QStringLiteral(" OR ")) + QLatin1Char(')'), {},
         &kDemaisLinhas},
        {QStringLiteral("receita_sem_nome"), kLinhaDeReceita,
         QStringLiteral("%1 = 0 AND %2 = 0").arg(kNomesExatos, kNomesPreenchidos), &kPorReceita,
         {QStringLiteral("P.CODRE")}},
        {QStringLiteral("receita_com_varios_nomes"), kLinhaDeReceita,
         QStringLiteral("(%1 >= 2 OR (%1 = 0 AND %2 >= 2))").arg(kNomesExatos, kNomesPreenchidos), &kPorReceita,
         {QStringLiteral("P.CODRE")}},
        {QStringLiteral("fonte_sem_nome"), QStringLiteral("P.FONGRUPO IS NOT NULL AND CHAR_LENGTH(P.FONGRUPO) > 0"),
         QStringLiteral("NOT EXISTS (SELECT 1 FROM FONGRUPO F WHERE F.FONGRUPO = P.FONGRUPO)"), &kPorCadastro,
         {QStringLiteral("P.FONGRUPO")}},
        {QStringLiteral("vinculo_sem_nome"), QStringLiteral("P.VINGRUPO IS NOT NULL AND P.VINCODIGO IS NOT NULL"),
         QStringLiteral("NOT EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = P.VINGRUPO AND "
                        "V.VINCODIGO = P.VINCODIGO)"),
         &kPorCadastro, {QStringLiteral("P.VINGRUPO"), QStringLiteral("P.VINCODIGO")}},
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

// A condition on the journal line P and the values of its marks, in their order.
struct Filtro
{
    QString sql;
    QVariantList valores;
};

// Per check: its lines, debits and credits (null sums as 0), read over the lines that fail any of
// the checks' conditions. The sums come before the filter in the text, and so do their values.
Filtro instrucaoDasLinhas(const std::vector<std::pair<const Critica *, Filtro>> &condicoes)
{
    QStringList filtro, somas;
    QVariantList valoresDoFiltro, valoresDasSomas;
    for (const auto &[c, f] : condicoes) {
        filtro << QStringLiteral("(%1)").arg(f.sql);
        valoresDoFiltro += f.valores;
        somas << QStringLiteral("COUNT(CASE WHEN %1 THEN 1 END)").arg(f.sql)
              << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN P.DEBIT END), 0)").arg(f.sql)
              << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN P.CREDI END), 0)").arg(f.sql);
        for (int i = 0; i < 3; ++i)
            valoresDasSomas += f.valores;
    }
    return {QStringLiteral("SELECT %1 FROM (SELECT P.* FROM CONDIA_TCE P WHERE %2) P")
                .arg(somas.join(QStringLiteral(", ")), filtro.join(QStringLiteral(" OR "))),
            valoresDasSomas + valoresDoFiltro};
}

// A check's condition on the keys of its pass: the filter already holds for every key.
QString condicaoDoGrupo(const Passo &passo, const Critica &c)
{
    return c.linha == passo.filtro ? c.codigo : condicaoCompleta(c);
}

// The name of the key's item `k` in the derived table of keys: a column by its own name, so that
// the checks' conditions read it as they read a line; a length as K1, K2...
QString nomeNaChave(const Passo &passo, int k)
{
    const QString &expressao = passo.chave[k];
    return expressao.startsWith(QLatin1String("P.")) ? expressao.mid(2) : QStringLiteral("K%1").arg(k);
}

// The journal's keys of the pass, as a derived table P whose columns are the key's items
// (nomeNaChave): distinct keys, or with `somas` the lines grouped by key.
QString grupos(const Passo &passo, const QString &somas = {})
{
    QStringList colunas;
    for (int k = 0; k < int(passo.chave.size()); ++k)
        colunas << QStringLiteral("%1 AS %2").arg(passo.chave[k], nomeNaChave(passo, k));
    const QString onde = passo.filtro.isEmpty() ? QString() : QStringLiteral(" WHERE %1").arg(passo.filtro);
    if (somas.isEmpty())
        return QStringLiteral("(SELECT DISTINCT %1 FROM CONDIA_TCE P%2) P").arg(colunas.join(QStringLiteral(", ")), onde);
    colunas << somas;
    return QStringLiteral("(SELECT %1 FROM CONDIA_TCE P%2 GROUP BY %3) P")
        .arg(colunas.join(QStringLiteral(", ")), onde, passo.chave.join(QStringLiteral(", ")));
}

// Per check of a pass with a key: its lines, debits and credits (null sums as 0).
QString instrucaoDosGrupos(const Passo &passo, const std::vector<const Critica *> &doPasso)
{
    QStringList somas;
    for (const Critica *c : doPasso)
        for (const char *soma : {"N", "D", "C"})
            somas << QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN P.%2 END), 0)")
                         .arg(condicaoDoGrupo(passo, *c), QLatin1String(soma));
    return QStringLiteral("SELECT %1 FROM %2")
        .arg(somas.join(QStringLiteral(", ")),
             grupos(passo, QStringLiteral("COUNT(*) AS N, SUM(P.DEBIT) AS D, SUM(P.CREDI) AS C")));
}

// Per check of a pass with a key, the keys (its items as read) the check holds for. Every key is
// read with a flag per check: a WHERE on the distinct keys would be pushed down to each line.
std::vector<std::vector<fb::Row>> chavesAchadas(fb::Transaction &transacao, const Passo &passo,
                                                const std::vector<const Critica *> &doPasso)
{
    QStringList colunas;
    for (int k = 0; k < int(passo.chave.size()); ++k)
        colunas << QStringLiteral("P.") + nomeNaChave(passo, k);
    for (const Critica *c : doPasso)
        colunas << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(condicaoDoGrupo(passo, *c));
    const auto itens = passo.chave.size();
    std::vector<std::vector<fb::Row>> achadas(doPasso.size());
    fb::Statement instrucao(transacao, QStringLiteral("SELECT %1 FROM %2").arg(colunas.join(QStringLiteral(", ")), grupos(passo)));
    for (fb::Cursor cursor = instrucao.open(); cursor.next();) {
        const fb::Row &g = cursor.row();
        for (size_t k = 0; k < doPasso.size(); ++k)
            if (g[size_t(itens) + k].toInt() == 1)
                achadas[k].emplace_back(g.begin(), g.begin() + itens);
    }
    return achadas;
}

// A key's values as one text that tells a null from an empty text.
QString textoDaChave(const fb::Row &linha, size_t primeira)
{
    QString texto;
    for (size_t k = primeira; k < linha.size(); ++k)
        texto += linha[k].isNull() ? QStringLiteral("\x01") : linha[k].toString() + QLatin1Char('\x02');
    return texto;
}

// The key items a check's condition on names reads: its columns and, where the key keeps it, their
// length; with the distinct values `chaves` give them.
struct ItensLidos
{
    std::vector<size_t> itens;
    std::vector<fb::Row> valores;
};

ItensLidos itensLidos(const Passo &passo, const Critica &c, const std::vector<fb::Row> &chaves)
{
    ItensLidos lidos;
    for (int k = 0; k < int(passo.chave.size()); ++k)
        for (const QString &coluna : c.lidas)
            if (passo.chave[k] == coluna || passo.chave[k] == QStringLiteral("CHAR_LENGTH(%1)").arg(coluna))
                lidos.itens.push_back(size_t(k));
    QSet<QString> vistos;
    for (const fb::Row &chave : chaves) {
        fb::Row valores;
        for (size_t k : lidos.itens)
            valores.push_back(chave[k]);
        const QString texto = textoDaChave(valores, 0);
        if (!vistos.contains(texto)) {
            vistos.insert(texto);
            lidos.valores.push_back(std::move(valores));
        }
    }
    return lidos;
}

// The lines of check `c` whose read items take one of the values found: exactly its lines, since
// its condition on names reads nothing else. The equalities come first: most lines fail the first.
Filtro filtroDosItens(const Passo &passo, const Critica &c, const ItensLidos &lidos)
{
    QStringList alternativas;
    QVariantList valores;
    for (const fb::Row &v : lidos.valores) {
        QStringList iguais;
        for (size_t i = 0; i < lidos.itens.size(); ++i) {
            const QString &item = passo.chave[lidos.itens[i]];
            if (v[i].isNull()) {
                iguais << QStringLiteral("%1 IS NULL").arg(item);
            } else {
                iguais << QStringLiteral("%1 = ?").arg(item);
                valores << v[i];
            }
        }
        alternativas << QStringLiteral("(%1)").arg(iguais.join(QStringLiteral(" AND ")));
    }
    return {QStringLiteral("(%1) AND %2").arg(alternativas.join(QStringLiteral(" OR ")), c.linha), valores};
}

// Each alternative costs the reading of every line a comparison or two; past this many in a pass,
// its keys' lines are summed by a grouped reading of their own.
constexpr qsizetype kAlternativasNaLeitura = 4;

// The lines of a check with a key: first the keys its condition holds for, which the pass finds
// as the table does, then the lines of those keys alone, chosen by their key as they are read.
// The condition on names, per line, would be evaluated again for every line of a code: 40 s on a
// million lines where the keys take one pass. Nothing more is read when no key is found.
void listaPorGrupos(fb::Transaction &transacao, const Critica &c, mem::MemTable &linhas, proc::Andamento *andamento)
{
    const Passo &passo = *c.passo;
    proc::proximoPasso(andamento, QStringLiteral("Críticas do Diário: códigos com a crítica"), 1, 2);
    const std::vector<fb::Row> chaves = chavesAchadas(transacao, passo, {&c}).front();
    if (chaves.empty())
        return;
    QSet<QString> achados;
    for (const fb::Row &g : chaves)
        achados.insert(textoDaChave(g, 0));

    proc::proximoPasso(andamento, QStringLiteral("Críticas do Diário: lançamentos desses códigos"), 2, 2);
    LinhasDiario::Selecao selecao;
    selecao.condicao = c.linha;
    selecao.extras = passo.chave;
    // Only the lines whose read columns take one of the found values go through the sort and on to
    // the key test; the values go as parameters. Firebird takes at most 1500 values in a list.
    const ItensLidos lidos = itensLidos(passo, c, chaves);
    QVariantList parametros;
    for (size_t i = 0; i < lidos.itens.size(); ++i) {
        const QString &coluna = passo.chave[lidos.itens[i]];
        if (!c.lidas.contains(coluna))
            continue; // a length
        QSet<QString> valores;
        for (const fb::Row &v : lidos.valores)
            valores.insert(v[i].toString());
        if (valores.size() > 1000)
            continue;
        QStringList marcas;
        for (const QString &v : valores) {
            marcas << QStringLiteral("?");
            parametros << v;
        }
        selecao.condicao += QStringLiteral(" AND %1 IN (%2)").arg(coluna, marcas.join(QStringLiteral(", ")));
    }
    LinhasDiario::CopiaLinhas copia(linhas, LinhasDiario::kColunas);
    fb::Statement instrucao(transacao, LinhasDiario::Instrucao(selecao));
    for (fb::Cursor cursor = instrucao.open(parametros); cursor.next();)
        if (achados.contains(textoDaChave(cursor.row(), LinhasDiario::kColunas)))
            copia.copia(cursor.row());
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

void Calcula(fb::Attachment &conexao, const Parametros &parametros, mem::MemTable &tabela, proc::Andamento *andamento)
{
    const std::vector<Critica> todas = criticas(parametros);
    if (!tabela.hasDefinitions())
        tabela.define({{QStringLiteral("CRITICA"), mem::ColumnType::Text, 30},
                       {QStringLiteral("DESCRICAO"), mem::ColumnType::Text, 200},
                       {QStringLiteral("LINHAS"), mem::ColumnType::Integer},
                       {QStringLiteral("DEBITO"), mem::ColumnType::Money},
                       {QStringLiteral("CREDITO"), mem::ColumnType::Money}});
    tabela.clear();

    try {
        // The passes in the order of their first check, each with its checks.
        std::vector<std::pair<const Passo *, std::vector<const Critica *>>> passos;
        for (const Critica &c : todas) {
            auto p = std::find_if(passos.begin(), passos.end(), [&](const auto &par) { return par.first == c.passo; });
            if (p == passos.end())
                p = passos.insert(p, {c.passo, {}});
            p->second.push_back(&c);
        }
        // The passes with a key first: the few keys they find are counted by the pass that reads
        // every line.
        std::stable_partition(passos.begin(), passos.end(), [](const auto &par) { return !par.first->chave.isEmpty(); });
        QHash<const Critica *, Contagem> figuras;
        fb::Transaction transacao(conexao, fb::Transaction::Access::ReadOnly);
        const auto soma = [&](const Filtro &instrucao, const std::vector<const Critica *> &contadas) {
            const fb::Row valores = fb::query(transacao, instrucao.sql, instrucao.valores).rows.front();
            for (size_t k = 0; k < contadas.size(); ++k)
                figuras.insert(contadas[k], {valores[3 * k].toLongLong(), Dinheiro::deValor(valores[3 * k + 1]),
                                          Dinheiro::deValor(valores[3 * k + 2])});
        };
        std::vector<std::pair<const Critica *, Filtro>> dasChaves;
        for (size_t i = 0; i < passos.size(); ++i) {
            const auto &[passo, doPasso] = passos[i];
            proc::proximoPasso(andamento, QStringLiteral("Críticas do Diário: leitura do diário"), int(i) + 1, int(passos.size()));
            if (passo->chave.isEmpty()) {
                std::vector<std::pair<const Critica *, Filtro>> condicoes;
                for (const Critica *c : doPasso)
                    condicoes.push_back({c, {c->linha, {}}});
                if (passo->leTodasAsLinhas)
                    condicoes.insert(condicoes.end(), dasChaves.begin(), dasChaves.end());
                std::vector<const Critica *> contadas;
                for (const auto &condicao : condicoes)
                    contadas.push_back(condicao.first);
                soma(instrucaoDasLinhas(condicoes), contadas);
                continue;
            }
            const std::vector<std::vector<fb::Row>> achadas = chavesAchadas(transacao, *passo, doPasso);
            std::vector<ItensLidos> lidos;
            qsizetype alternativas = 0;
            for (size_t k = 0; k < doPasso.size(); ++k) {
                lidos.push_back(itensLidos(*passo, *doPasso[k], achadas[k]));
                alternativas += qsizetype(lidos.back().valores.size());
            }
            if (alternativas > kAlternativasNaLeitura) {
                soma({instrucaoDosGrupos(*passo, doPasso), {}}, doPasso);
                continue;
            }
            for (size_t k = 0; k < doPasso.size(); ++k) {
                if (lidos[k].valores.empty())
                    figuras.insert(doPasso[k], {});
                else
                    dasChaves.push_back({doPasso[k], filtroDosItens(*passo, *doPasso[k], lidos[k])});
            }
        }
        transacao.commit();
        for (const Critica &c : todas) {
            const Contagem contagem = figuras.value(&c);
            const int r = tabela.append();
            tabela.setValue(r, CRITICA, c.nome);
            tabela.setValue(r, DESCRICAO, Descricao(c.nome, parametros));
            tabela.setValue(r, LINHAS, contagem.linhas);
            tabela.setMoney(r, DEBITO, contagem.debito);
            tabela.setMoney(r, CREDITO, contagem.credito);
        }
    } catch (...) {
        tabela.clear();
        throw;
    }
}

Contagem Conta(fb::Attachment &conexao, const QString &nome, const Parametros &parametros)
{
    const QString condicao = Condicao(nome, parametros);
    const QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(P.DEBIT), 0), COALESCE(SUM(P.CREDI), 0) "
                                       "FROM CONDIA_TCE P WHERE %1")
                            .arg(condicao);
    fb::Transaction transacao(conexao, fb::Transaction::Access::ReadOnly);
    const fb::Row valores = fb::query(transacao, sql).rows.front();
    transacao.commit();
    return {valores[0].toLongLong(), Dinheiro::deValor(valores[1]), Dinheiro::deValor(valores[2])};
}

void Lista(fb::Attachment &conexao, const QString &nome, const Parametros &parametros, mem::MemTable &linhas,
           proc::Andamento *andamento)
{
    const std::vector<Critica> todas = criticas(parametros);
    const Critica &c = critica(todas, nome);
    LinhasDiario::DefineColunas(linhas);
    linhas.clear();
    try {
        fb::Transaction transacao(conexao, fb::Transaction::Access::ReadOnly);
        if (c.passo->chave.isEmpty()) {
            proc::proximoPasso(andamento, QStringLiteral("Críticas do Diário: lançamentos com a crítica"));
            LinhasDiario::Acrescenta(transacao, {.condicao = c.linha}, linhas);
        } else {
            listaPorGrupos(transacao, c, linhas, andamento);
        }
        transacao.commit();
    } catch (...) {
        linhas.clear();
        throw;
    }
}

} // namespace CriticasDiario
