#include "InstrucaoUnificada.h"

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

QString conjuncao(const QStringList &termos)
{
    if (termos.isEmpty())
        return QStringLiteral("(1 = 1)");
    return QStringLiteral("((") + termos.join(QStringLiteral(") AND (")) + QStringLiteral("))");
}

QString disjuncao(const QStringList &termos)
{
    return QLatin1Char('(') + termos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

bool tem(const std::vector<TermoWhere> &termos, const QString &texto)
{
    return std::any_of(termos.begin(), termos.end(), [&](const TermoWhere &t) { return t.texto == texto; });
}

// The passes' WHERE terms split into what all of them require and what each requires besides:
// (C AND R1) OR (C AND R2) selects what C AND (R1 OR R2) selects, and on those rows each Ri
// holds exactly where its whole WHERE text holds.
struct Ramos
{
    std::vector<TermoWhere> comuns;
    std::vector<std::vector<TermoWhere>> proprios;

    explicit Ramos(const std::vector<Passo> &passos)
    {
        for (const TermoWhere &t : passos.front().condicao.termos)
            if (!tem(comuns, t.texto) && std::all_of(passos.begin(), passos.end(), [&](const Passo &p) {
                    return tem(p.condicao.termos, t.texto);
                }))
                comuns.push_back(t);
        for (const Passo &p : passos) {
            proprios.emplace_back();
            for (const TermoWhere &t : p.condicao.termos)
                if (!tem(comuns, t.texto) && !tem(proprios.back(), t.texto))
                    proprios.back().push_back(t);
        }
    }
};

QStringList textos(const std::vector<TermoWhere> &termos, bool (*aceita)(Leitura))
{
    QStringList r;
    for (const TermoWhere &t : termos)
        if (aceita(t.leitura))
            r << t.texto;
    return r;
}

bool qualquer(Leitura)
{
    return true;
}

bool juntado(Leitura leitura)
{
    return !SoDiario(leitura);
}

// The journal columns read by the items, the joins, the common terms that need the joins and
// every branch: a group of the derived table stands for lines they all treat alike.
QStringList colunasDoGrupo(const CabecaPassos &cabeca, const Ramos &ramos)
{
    std::vector<Leitura> leituras = cabeca.leituras;
    for (const ItemConsulta &i : cabeca.itens)
        leituras.push_back(i.leitura);
    for (const TermoWhere &t : ramos.comuns)
        if (!SoDiario(t.leitura))
            leituras.push_back(t.leitura);
    for (const std::vector<TermoWhere> &ramo : ramos.proprios)
        for (const TermoWhere &t : ramo)
            leituras.push_back(t.leitura);
    QStringList colunas;
    for (const Leitura l : leituras) {
        const QString c = ColunaDiario(l);
        if (!c.isEmpty() && !colunas.contains(c))
            colunas << c;
    }
    return colunas;
}

} // namespace

QString InstrucaoUnificada(const std::vector<Passo> &passos)
{
    if (passos.empty())
        throw std::invalid_argument("nenhuma instrução a unificar");
    const CabecaPassos &cabeca = *passos.front().cabeca;
    for (const Passo &p : passos)
        if (p.cabeca != &cabeca)
            throw std::invalid_argument("instruções de formas diferentes: " + p.texto().toStdString());

    const Ramos ramos(passos);
    QStringList filtroDiario = textos(ramos.comuns, SoDiario);
    const QStringList comunsJuntos = textos(ramos.comuns, juntado);
    QStringList filtrosRamos, proprias;
    bool todoRamoFiltra = true;
    for (const std::vector<TermoWhere> &ramo : ramos.proprios) {
        const QStringList doDiario = textos(ramo, SoDiario);
        todoRamoFiltra = todoRamoFiltra && !doDiario.isEmpty();
        filtrosRamos << conjuncao(doDiario);
        proprias << conjuncao(textos(ramo, qualquer));
    }
    if (todoRamoFiltra)
        filtroDiario << disjuncao(filtrosRamos);

    const QStringList colunas = colunasDoGrupo(cabeca, ramos);
    QStringList internos = colunas;
    QStringList somadas;
    QStringList itens;
    for (const ItemConsulta &i : cabeca.itens)
        itens << i.texto();
    for (size_t i = 0; i < passos.size(); ++i) {
        const QString &ramo = proprias[qsizetype(i)];
        const QString montante = passos[i].montante.texto([&](const char *coluna) {
            const QString x = QLatin1String(coluna);
            qsizetype k = somadas.indexOf(x);
            if (k < 0) {
                k = somadas.size();
                somadas << x;
                internos << QStringLiteral("SUM(%1) AS UNIF_SOMA_%2").arg(x).arg(k + 1);
            }
            return QStringLiteral("SUM(CASE WHEN %1 THEN P.UNIF_SOMA_%2 END)").arg(ramo).arg(k + 1);
        });
        itens << QStringLiteral("%1 AS \"%2\"").arg(montante, apelidoValor(i))
              << QStringLiteral("SUM(CASE WHEN %1 THEN P.UNIF_CONTA END) AS \"%2\"").arg(ramo, apelidoLinhas(i));
    }
    internos << QStringLiteral("COUNT(*) AS UNIF_CONTA");
    QString grupos = QStringLiteral("SELECT ") + internos.join(QStringLiteral(", ")) +
                     QStringLiteral(" FROM CONDIA_TCE P");
    if (!filtroDiario.isEmpty())
        grupos += QStringLiteral(" WHERE ") + conjuncao(filtroDiario);
    // Texts that differ only in trailing blanks compare equal, so the database would put them in
    // one group, while LIKE tells them apart: their lengths keep them in groups of their own.
    QStringList chavesGrupo = colunas;
    for (const QString &c : colunas)
        chavesGrupo << QStringLiteral("CHAR_LENGTH(%1)").arg(c);
    if (!colunas.isEmpty())
        grupos += QStringLiteral(" GROUP BY ") + chavesGrupo.join(QStringLiteral(", "));
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + grupos +
           QStringLiteral(") P ") + cabeca.juncoes + QStringLiteral("WHERE ") +
           conjuncao(QStringList(comunsJuntos) << disjuncao(proprias)) + QLatin1Char(' ') + cabeca.cauda;
}

std::vector<fb::ResultSet> SeparaInstrucoes(const fb::ResultSet &unificado, const std::vector<Passo> &passos)
{
    const qsizetype chaves = unificado.columns.size() - 2 * qsizetype(passos.size());
    if (chaves < 0)
        throw std::invalid_argument("resultado unificado sem as colunas dos ramos");
    std::vector<fb::ResultSet> separados(passos.size());
    for (size_t i = 0; i < passos.size(); ++i) {
        separados[i].columns = unificado.columns.mid(0, chaves);
        separados[i].columns << passos[i].montante.apelido;
    }
    for (const fb::Row &linha : unificado.rows) {
        for (size_t i = 0; i < passos.size(); ++i) {
            const size_t valor = size_t(chaves) + 2 * i;
            if (linha[valor + 1].toLongLong() == 0)
                continue;
            fb::Row r(linha.begin(), linha.begin() + chaves);
            r.push_back(linha[valor]);
            separados[i].rows.push_back(std::move(r));
        }
    }
    return separados;
}
