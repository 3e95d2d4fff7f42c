#include "InstrucaoUnificada.h"

#include "RamosPassos.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace {

QString apelidoValor(size_t i)
{
    return QStringLiteral("UNIF_VALOR_%1").arg(i + 1);
}

QString apelidoLinhas(size_t i)
{
    return QStringLiteral("UNIF_LINHAS_%1").arg(i + 1);
}

bool juntado(Leitura leitura)
{
    return !SoDiario(leitura);
}

// The name of the journal column that `leitura` reads, without the table's alias.
QString nomeDaColuna(Leitura leitura)
{
    const QString coluna = ColunaDiario(leitura);
    return coluna.mid(coluna.indexOf(u'.') + 1);
}

// The group keys of the journal columns `lidas`: each column, and the lengths of those whose
// trailing blanks count. Texts that differ only in trailing blanks compare equal, so the database
// would put them in one group, while LIKE tells them apart.
QStringList chavesDasColunas(const std::vector<Leitura> &lidas)
{
    QStringList chaves, comprimentos;
    for (const Leitura l : lidas) {
        chaves << ColunaDiario(l);
        if (BrancosFinaisContam(l))
            comprimentos << QStringLiteral("CHAR_LENGTH(%1)").arg(ColunaDiario(l));
    }
    return chaves + comprimentos;
}

// What a branch asks of the journal lines before they are grouped: its terms on the line but
// those on the revenue code, unless it has no other. The revenue Quadros pair each account filter
// with several long lists of code patterns, which a line would meet one after another; the code
// is a column of the groups, so each list is judged once per group above instead. The groups keep
// apart every value that any branch reads, and above them each branch is required whole, so a
// filter that lets more lines through only makes more groups, never other sums.
QStringList filtroDoRamo(const std::vector<TermoWhere> &ramo)
{
    const QStringList semReceita =
        TextosDosTermos(ramo, [](Leitura l) { return SoDiario(l) && l != Leitura::Receita; });
    return semReceita.isEmpty() ? TextosDosTermos(ramo, SoDiario) : semReceita;
}

// The period ends of a statement: what stands for the passes' end-date term in the summed journal
// and, with several ends, in each end's sums.
struct Periodos
{
    // Each end's bound, ascending: the same midnight as its term, as a typed literal. The text of a
    // term is converted to a timestamp on every line it is compared with, a typed literal once.
    QStringList limites;

    explicit Periodos(const std::vector<QDate> &fins) : m_fins(fins)
    {
        for (const QDate &f : fins)
            limites << termo("<=", f);
    }
    bool varios() const { return limites.size() > 1; }
    qsizetype quantos() const { return varios() ? limites.size() : 1; }

    // The first end whose bound a line meets (the last when none before it: the journal is read
    // up to the last end only).
    QString primeiroFim() const
    {
        QString caso = QStringLiteral("CASE");
        for (qsizetype k = 0; k + 1 < limites.size(); ++k)
            caso += QStringLiteral(" WHEN %1 THEN %2").arg(limites[k]).arg(k + 1);
        return caso + QStringLiteral(" ELSE %1 END").arg(limites.size());
    }
    // The lines whose first end is each end, in turn: what primeiroFim tells apart, one term each.
    QStringList faixas() const
    {
        QStringList f = {limites.front()};
        for (qsizetype k = 1; k + 1 < limites.size(); ++k)
            f << QStringLiteral("(%1 AND %2)").arg(termo(">", m_fins[size_t(k) - 1]), limites[k]);
        return f << termo(">", m_fins[m_fins.size() - 2]);
    }
    // The ends as rows, numbered from 1 (UNIF_FIM).
    QString linhas() const
    {
        QStringList l;
        for (qsizetype k = 0; k < quantos(); ++k)
            l << QStringLiteral("SELECT %1 AS UNIF_FIM FROM RDB$DATABASE").arg(k + 1);
        return l.join(QStringLiteral(" UNION ALL "));
    }

private:
    static QString termo(const char *comparacao, const QDate &fim)
    {
        return QStringLiteral("(%1 %2 TIMESTAMP '%3')")
            .arg(ColunaDiario(Leitura::Data), QLatin1String(comparacao), fim.toString(Qt::ISODate));
    }

    std::vector<QDate> m_fins;
};

// The journal summed per group of the columns the statement reads (derived table P): each summed
// journal column once, and the line count (UNIF_SOMA_1..., UNIF_CONTA). Summed by period, each sum
// and count is a column per period (UNIF_SOMA_1_1..., suffixed by the period's number).
class SomasDiario
{
public:
    explicit SomasDiario(const QStringList &colunas) : m_colunas(colunas) {}

    // The derived column that holds the sum of `coluna` ("P.DEBIT").
    QString soma(const char *coluna)
    {
        const QString x = QLatin1String(coluna);
        qsizetype s = m_somadas.indexOf(x);
        if (s < 0) {
            s = m_somadas.size();
            m_somadas << x;
        }
        return QStringLiteral("UNIF_SOMA_%1").arg(s + 1);
    }

    // The sums' and the count's names.
    QStringList nomes() const
    {
        QStringList n;
        for (qsizetype s = 0; s < m_somadas.size(); ++s)
            n << QStringLiteral("UNIF_SOMA_%1").arg(s + 1);
        return n << QStringLiteral("UNIF_CONTA");
    }

    // The columns, the sums and the count over the journal lines; with `faixas`, the lines of each
    // period, each sum and count once per period.
    QStringList itens(const QStringList &faixas = {}) const
    {
        QStringList itens = m_colunas;
        const QStringList n = nomes();
        if (faixas.isEmpty()) {
            for (qsizetype s = 0; s < m_somadas.size(); ++s)
                itens << QStringLiteral("SUM(%1) AS %2").arg(m_somadas[s], n[s]);
            return itens << QStringLiteral("COUNT(*) AS UNIF_CONTA");
        }
        for (qsizetype k = 0; k < faixas.size(); ++k) {
            for (qsizetype s = 0; s < m_somadas.size(); ++s)
                itens << QStringLiteral("SUM(CASE WHEN %1 THEN %2 END) AS %3_%4").arg(faixas[k], m_somadas[s], n[s]).arg(k + 1);
            itens << QStringLiteral("COUNT(CASE WHEN %1 THEN 1 END) AS UNIF_CONTA_%2").arg(faixas[k]).arg(k + 1);
        }
        return itens;
    }
    // The same sums over groups of the derived table, under the same names (`periodos` of them
    // per sum when summed by period).
    QStringList somasDosGrupos(qsizetype periodos = 0) const
    {
        QStringList somas;
        for (const QString &nome : nomes()) {
            if (periodos == 0)
                somas << QStringLiteral("SUM(P.%1) AS %1").arg(nome);
            for (qsizetype k = 1; k <= periodos; ++k)
                somas << QStringLiteral("SUM(P.%1_%2) AS %1_%2").arg(nome).arg(k);
        }
        return somas;
    }

private:
    QStringList m_colunas;
    QStringList m_somadas;
};

// The join of `juncoes` by the line's `leitura`; nullptr when none.
const JuncaoPorChave *juncaoPela(const std::vector<const JuncaoPorChave *> &juncoes, Leitura leitura)
{
    const auto j = std::find_if(juncoes.begin(), juncoes.end(), [leitura](const JuncaoPorChave *x) { return x->leitura == leitura; });
    return j == juncoes.end() ? nullptr : *j;
}

// The groups summed again over what is read from the rows of `juncoes` in place of their keys.
// Each key in those tables is unique, so a key stands for its row: the least key of a group joins a
// row with the same values read as every other key of the group (a key that joins no row and a row
// of nulls read alike), and the statement above, joining by it as written, gives what it gives
// over the groups of every key; with a few hundred groups in place of one per commitment.
// `periodos`: how many periods the sums are columns for (0: not summed by period).
QString somaPelosValoresLidos(const QString &grupos, const std::vector<Leitura> &lidas,
                              const std::vector<const JuncaoPorChave *> &juncoes, const SomasDiario &somas,
                              qsizetype periodos)
{
    std::vector<Leitura> mantidas;
    QStringList itens, chavesLidas;
    QString juntas;
    for (const Leitura l : lidas) {
        const JuncaoPorChave *juncao = juncaoPela(juncoes, l);
        if (!juncao) {
            mantidas.push_back(l);
            itens << ColunaDiario(l);
            continue;
        }
        const QString daLinha = ColunaDiario(l);
        itens << QStringLiteral("MIN(%1) AS %2").arg(daLinha, nomeDaColuna(l));
        juntas += QStringLiteral(" LEFT JOIN %1 %2 ON %2.%3 = %4").arg(juncao->tabela, juncao->apelido, juncao->chave, daLinha);
        for (const QString &c : juncao->colunas) {
            const QString lida = juncao->apelido + u'.' + c;
            chavesLidas << lida << QStringLiteral("CHAR_LENGTH(%1)").arg(lida);
        }
    }
    QStringList chaves = chavesDasColunas(mantidas) + chavesLidas;
    itens += somas.somasDosGrupos(periodos);
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + grupos +
           QStringLiteral(") P") + juntas + QStringLiteral(" GROUP BY ") + chaves.join(QStringLiteral(", "));
}

// The groups summed by period in columns (`lidas` and the sums of `somas`), a row per period that
// has lines: the sums and count of that period under their own names, and its number in
// UNIF_PERIODO, as the groups split by period give them.
QString periodosEmLinhas(const QString &grupos, const std::vector<Leitura> &lidas, const SomasDiario &somas,
                         const Periodos &periodos)
{
    QStringList itens;
    for (const Leitura l : lidas)
        itens << QStringLiteral("P.") + nomeDaColuna(l);
    const auto doPeriodo = [&](const QString &nome) {
        QString caso = QStringLiteral("CASE UNIF_F.UNIF_FIM");
        for (qsizetype k = 1; k < periodos.quantos(); ++k)
            caso += QStringLiteral(" WHEN %1 THEN P.%2_%1").arg(k).arg(nome);
        return caso + QStringLiteral(" ELSE P.%1_%2 END").arg(nome).arg(periodos.quantos());
    };
    for (const QString &nome : somas.nomes())
        itens << doPeriodo(nome) + QStringLiteral(" AS ") + nome;
    itens << QStringLiteral("UNIF_F.UNIF_FIM AS UNIF_PERIODO");
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + grupos +
           QStringLiteral(") P JOIN (") + periodos.linhas() + QStringLiteral(") UNIF_F ON ") +
           doPeriodo(QStringLiteral("UNIF_CONTA")) + QStringLiteral(" > 0");
}

QString somaNoRamo(const QString &ramo, const QString &coluna)
{
    return QStringLiteral("SUM(CASE WHEN %1 THEN P.%2 END)").arg(ramo, coluna);
}

bool daDataFinal(const TermoWhere &t)
{
    return t.dataFinal;
}

// What every shape of the statement is made of: the journal lines' filter, each pass's branch,
// the journal columns the groups keep, the joins made on the groups, the sums.
struct Unificacao
{
    const CabecaPassos &cabeca;
    QStringList filtroDiario; // the terms every pass has on the line alone, then their branches'
    QStringList comunsJuntos; // the terms every pass has on the joined tables
    QStringList proprias;     // each pass's branch, in the passes' order
    std::vector<Leitura> lidas;
    std::vector<const JuncaoPorChave *> reagrupadas;
    QStringList chavesGrupo;
    SomasDiario somas;
    QStringList itens; // the head's items

    Unificacao(const std::vector<Passo> &passos, const Periodos &periodos, const QStringList &chavesUnicas)
        : cabeca(*passos.front().cabeca), somas({})
    {
        const RamosPassos ramos(passos);
        if (periodos.varios() && std::none_of(ramos.comuns.begin(), ramos.comuns.end(), daDataFinal))
            throw std::invalid_argument("instruções sem o termo da data final: " + passos.front().texto().toStdString());
        // The end-date term reads the journal up to the last end, as a typed literal.
        for (const TermoWhere &t : ramos.comuns)
            if (SoDiario(t.leitura))
                filtroDiario << (t.dataFinal && !periodos.limites.isEmpty() ? periodos.limites.back() : t.texto);
        comunsJuntos = TextosDosTermos(ramos.comuns, juntado);
        QStringList filtrosRamos;
        bool todoRamoFiltra = true;
        for (const std::vector<TermoWhere> &ramo : ramos.proprios) {
            const QStringList filtro = filtroDoRamo(ramo);
            todoRamoFiltra = todoRamoFiltra && !filtro.isEmpty();
            const QString texto = Conjuncao(filtro);
            if (!filtrosRamos.contains(texto))
                filtrosRamos << texto;
            proprias << Conjuncao(TextosDosTermos(ramo));
        }
        if (todoRamoFiltra)
            filtroDiario << Disjuncao(filtrosRamos);

        lidas = ColunasDoGrupo(cabeca, ramos);
        for (const JuncaoPorChave &j : cabeca.porChave)
            if (chavesUnicas.contains(j.chaveDaTabela()) && std::find(lidas.begin(), lidas.end(), j.leitura) != lidas.end())
                reagrupadas.push_back(&j);
        // Their keys lead the groups' order, so that joining the groups walks the key's index in order.
        std::stable_partition(lidas.begin(), lidas.end(), [&](Leitura l) { return juncaoPela(reagrupadas, l) != nullptr; });
        QStringList colunas;
        for (const Leitura l : lidas)
            colunas << ColunaDiario(l);
        chavesGrupo = chavesDasColunas(lidas);
        somas = SomasDiario(colunas);
        for (const ItemConsulta &i : cabeca.itens)
            itens << i.texto();
    }

    // The journal's lines grouped: `internos` over the filtered lines, by `chaves`.
    QString grupos(const QStringList &internos, const QStringList &chaves) const
    {
        QString g = QStringLiteral("SELECT ") + internos.join(QStringLiteral(", ")) + QStringLiteral(" FROM CONDIA_TCE P");
        if (!filtroDiario.isEmpty())
            g += QStringLiteral(" WHERE ") + Conjuncao(filtroDiario);
        if (!chaves.isEmpty())
            g += QStringLiteral(" GROUP BY ") + chaves.join(QStringLiteral(", "));
        return g;
    }
    // The groups, summed again over the rows of the joins made on them (`periodos` sums per column).
    QString reagrupa(const QString &grupos, qsizetype periodos) const
    {
        return reagrupadas.empty() ? grupos : somaPelosValoresLidos(grupos, lidas, reagrupadas, somas, periodos);
    }
    // The groups as P under the head's joins, every pass's common terms and its branch.
    QString corpo(const QString &grupos) const
    {
        return QStringLiteral(" FROM (") + grupos + QStringLiteral(") P ") + cabeca.juncoes + QStringLiteral("WHERE ") +
               Conjuncao(QStringList(comunsJuntos) << Disjuncao(proprias)) + QLatin1Char(' ');
    }
};

// One end: each pass's amount and count over its branch.
QString deUmFim(const std::vector<Passo> &passos, Unificacao &u)
{
    QStringList saidas;
    for (size_t i = 0; i < passos.size(); ++i) {
        const QString &ramo = u.proprias[qsizetype(i)];
        const QString montante =
            passos[i].montante.texto([&](const char *coluna) { return somaNoRamo(ramo, u.somas.soma(coluna)); });
        saidas << QStringLiteral("%1 AS \"%2\"").arg(montante, apelidoValor(i))
               << QStringLiteral("%1 AS \"%2\"").arg(somaNoRamo(ramo, QStringLiteral("UNIF_CONTA")), apelidoLinhas(i));
    }
    const QString grupos = u.reagrupa(u.grupos(u.somas.itens(), u.chavesGrupo), 0);
    return QStringLiteral("SELECT ") + (u.itens + saidas).join(QStringLiteral(", ")) + u.corpo(grupos) + u.cabeca.cauda();
}

// The lines split by the first end whose bound they meet, a key of the groups: judged once per line
// rather than once per sum and period.
QString gruposComPeriodoNaChave(const Unificacao &u, const Periodos &periodos)
{
    const QString periodo = periodos.primeiroFim();
    return u.grupos(QStringList(u.somas.itens()) << periodo + QStringLiteral(" AS UNIF_PERIODO"),
                    QStringList(u.chavesGrupo) << periodo);
}

// Split by period, a group of commitments would become a group per period of its lines, each
// joined to its commitment; the groups summed again over the joined rows keep the periods as
// columns up to that sum instead, so that each group is joined once, and are split after it.
QString gruposComPeriodosEmColunas(const Unificacao &u, const Periodos &periodos)
{
    const QString grupos = u.reagrupa(u.grupos(u.somas.itens(periodos.faixas()), u.chavesGrupo), periodos.quantos());
    return periodosEmLinhas(grupos, u.lidas, u.somas, periodos);
}

// Several ends: the branches' sums per group and period first (level W), then each pass's amount
// and count over the periods up to each end, an end a row.
QString deVariosFins(const std::vector<Passo> &passos, Unificacao &u, const Periodos &periodos)
{
    QStringList saidas, porFim;
    for (size_t i = 0; i < passos.size(); ++i) {
        const QString &ramo = u.proprias[qsizetype(i)];
        const auto doRamo = [&](const QString &somada, const QString &nome) {
            const QString item = somaNoRamo(ramo, somada) + QStringLiteral(" AS ") + nome;
            if (!porFim.contains(item))
                porFim << item;
            return QStringLiteral("SUM(W.%1)").arg(nome);
        };
        const QString montante = passos[i].montante.texto([&](const char *coluna) {
            const QString somada = u.somas.soma(coluna);
            return doRamo(somada, QStringLiteral("UNIF_RAMO_%1_%2").arg(i + 1).arg(somada));
        });
        saidas << QStringLiteral("%1 AS \"%2\"").arg(montante, apelidoValor(i))
               << QStringLiteral("%1 AS \"%2\"")
                      .arg(doRamo(QStringLiteral("UNIF_CONTA"), QStringLiteral("UNIF_RAMO_%1_LINHAS").arg(i + 1)),
                           apelidoLinhas(i));
    }
    const QString grupos =
        u.reagrupadas.empty() ? gruposComPeriodoNaChave(u, periodos) : gruposComPeriodosEmColunas(u, periodos);
    QStringList externos, posicoes;
    for (const ItemConsulta &i : u.cabeca.itens) {
        externos << QStringLiteral("W.") + i.coluna;
        posicoes << QString::number(posicoes.size() + 1);
    }
    externos << QStringLiteral("F.UNIF_FIM");
    posicoes << QString::number(posicoes.size() + 1);
    const QString nivelW = QStringLiteral("SELECT ") + (u.itens + porFim).join(QStringLiteral(", ")) +
                           QStringLiteral(", P.UNIF_PERIODO") + u.corpo(grupos) + QStringLiteral("GROUP BY ") +
                           u.cabeca.agrupamento + QStringLiteral(", P.UNIF_PERIODO");
    // The ends are rows joined to the periods up to each, so that every column of W is named once:
    // preparing the statement, the engine copies a derived column's whole expression wherever it
    // is named, and W's hold the branches.
    return QStringLiteral("SELECT ") + (externos + saidas).join(QStringLiteral(", ")) + QStringLiteral(" FROM (") +
           nivelW + QStringLiteral(") W JOIN (") + periodos.linhas() +
           QStringLiteral(") F ON W.UNIF_PERIODO <= F.UNIF_FIM GROUP BY ") + posicoes.join(u',');
}

} // namespace

QString InstrucaoUnificada(const std::vector<Passo> &passos, const std::vector<QDate> &fins,
                           const QStringList &chavesUnicas)
{
    if (passos.empty())
        throw std::invalid_argument("nenhuma instrução a unificar");
    for (const Passo &p : passos)
        if (p.cabeca != passos.front().cabeca)
            throw std::invalid_argument("instruções de formas diferentes: " + p.texto().toStdString());
    const Periodos periodos(fins);
    Unificacao u(passos, periodos, chavesUnicas);
    return periodos.varios() ? deVariosFins(passos, u, periodos) : deUmFim(passos, u);
}

std::vector<std::vector<fb::ResultSet>> SeparaInstrucoes(const fb::ResultSet &unificado,
                                                         const std::vector<Passo> &passos, size_t fins)
{
    // The items, the end (several ends only), then each pass's amount and count.
    const qsizetype valores = unificado.columns.size() - 2 * qsizetype(passos.size());
    const qsizetype chaves = fins > 1 ? valores - 1 : valores;
    if (fins == 0 || chaves < 0)
        throw std::invalid_argument("resultado unificado sem as colunas dos ramos");
    std::vector<std::vector<fb::ResultSet>> separados(fins, std::vector<fb::ResultSet>(passos.size()));
    for (std::vector<fb::ResultSet> &doFim : separados)
        for (size_t i = 0; i < passos.size(); ++i) {
            doFim[i].columns = unificado.columns.mid(0, chaves);
            doFim[i].columns << passos[i].montante.apelido;
        }
    for (const fb::Row &linha : unificado.rows) {
        const qint64 fim = fins > 1 ? linha[size_t(chaves)].toLongLong() : 1;
        if (fim < 1 || fim > qint64(fins))
            throw std::invalid_argument("resultado unificado de um fim desconhecido");
        for (size_t i = 0; i < passos.size(); ++i) {
            const size_t valor = size_t(valores) + 2 * i;
            if (linha[valor + 1].toLongLong() == 0)
                continue;
            fb::Row r(linha.begin(), linha.begin() + chaves);
            r.push_back(linha[valor]);
            separados[size_t(fim - 1)][i].rows.push_back(std::move(r));
        }
    }
    return separados;
}
