#pragma once

#include "DescricaoPasso.h"

#include <QString>
#include <QStringList>
#include <vector>

// The WHERE terms of passes that share a head, split into what all of them require and what each
// requires besides: (C AND R1) OR (C AND R2) selects what C AND (R1 OR R2) selects, and on those
// rows each Ri holds exactly where its whole WHERE text holds. One statement can then read for
// several passes at once.
struct RamosPassos
{
    std::vector<TermoWhere> comuns;
    std::vector<std::vector<TermoWhere>> proprios; // one per pass, in the passes' order

    explicit RamosPassos(const std::vector<Passo> &passos);
};

// The journal columns read by the items, the joins, the common terms that need the joins and
// every branch, each once, by what reads them: lines alike in them are treated alike by every
// pass (the terms on the line alone that every pass has hold for all the lines read).
std::vector<Leitura> ColunasDoGrupo(const CabecaPassos &cabeca, const RamosPassos &ramos);

// The texts of `termos` (those whose reading `aceita`, or all), as written.
QStringList TextosDosTermos(const std::vector<TermoWhere> &termos, bool (*aceita)(Leitura) = nullptr);
// "((a) AND (b))"; "(1 = 1)" for no term.
QString Conjuncao(const QStringList &termos);
// "(a OR b)".
QString Disjuncao(const QStringList &termos);
