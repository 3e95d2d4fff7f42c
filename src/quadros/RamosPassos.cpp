/*
 * Splits the WHERE terms of several passes into shared and per-pass ones, and builds the SQL text
 * and the column list that a joint statement needs from that split. Terms are matched by exact
 * text, so two spellings of one condition count as different.
 */
#include "RamosPassos.h"

#include <algorithm>

namespace {

bool tem(const std::vector<TermoWhere> &termos, const QString &texto)
{
    return std::any_of(termos.begin(), termos.end(), [&](const TermoWhere &t) { return t.texto == texto; });
}

} // namespace

RamosPassos::RamosPassos(const std::vector<Passo> &passos)
{
    if (passos.empty())
        return;
    // A shared term has to be in the first pass too, so its terms are the only candidates.
    for (const TermoWhere &t : passos.front().condicao.termos)
        if (!tem(comuns, t.texto) && std::all_of(passos.begin(), passos.end(), [&](const Passo &p) {
                return tem(p.condicao.termos, t.texto);
            }))
            comuns.push_back(t);
    for (const Passo &p : passos) {
        // Added even for a pass with no terms of its own, so that indexes stay aligned with the
        // passes.
        proprios.emplace_back();
        for (const TermoWhere &t : p.condicao.termos)
            if (!tem(comuns, t.texto) && !tem(proprios.back(), t.texto))
                proprios.back().push_back(t);
    }
}

QStringList TextosDosTermos(const std::vector<TermoWhere> &termos, bool (*aceita)(Leitura))
{
    QStringList r;
    for (const TermoWhere &t : termos)
        if (!aceita || aceita(t.leitura))
            r << t.texto;
    return r;
}

QString Conjuncao(const QStringList &termos)
{
    // An empty branch must accept every line the common terms let through.
    if (termos.isEmpty())
        return QStringLiteral("(1 = 1)");
    // Each term gets its own parentheses, so an OR inside one cannot escape the AND: "a OR b" and
    // "c" give ((a OR b) AND (c)).
    return QStringLiteral("((") + termos.join(QStringLiteral(") AND (")) + QStringLiteral("))");
}

QString Disjuncao(const QStringList &termos)
{
    return QLatin1Char('(') + termos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

std::vector<Leitura> ColunasDoGrupo(const CabecaPassos &cabeca, const RamosPassos &ramos)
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
    std::vector<Leitura> colunas;
    QStringList vistas;
    // Duplicates are judged by column, not by reading: of two readings of one column the first
    // stays.
    for (const Leitura l : leituras) {
        const QString c = ColunaDiario(l);
        if (!c.isEmpty() && !vistas.contains(c)) {
            vistas << c;
            colunas.push_back(l);
        }
    }
    return colunas;
}
