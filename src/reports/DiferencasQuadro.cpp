/*
 * Selects, by Quadro number, the frame data and the body builder of one printed report. The
 * entries live in a single constant table and the lookup hands out the address of one of them, so
 * callers share it and must not delete it. An entry holds only a pointer to its builder: no body
 * exists until the caller invokes montaCorpo with a report and its tables.
 */
#include "DiferencasQuadro.h"

#include "LayoutQuadro1.h"
#include "LayoutQuadro2.h"
#include "LayoutQuadro3.h"
#include "LayoutQuadro5.h"

namespace {

// The parameters take italic before bold, while rpt::Font takes bold before italic. So
// titulo(10.0, true) is bold italic, and titulo(9.0, true, false) is italic without bold.
rpt::Font titulo(double pontos, bool italico = false, bool negrito = true)
{
    return rpt::Font{QStringLiteral("Roman 20cpi"), pontos, negrito, italico};
}

const std::vector<DiferencasQuadro> &todas()
{
    // Built on the first call and kept until the program ends, which keeps the returned addresses
    // valid. For Quadros 1 to 3 the first two measures repeat the left edge and width of the rules
    // drawn by the body, such as 18.8 and 251.3 in Quadro 2; change them together.
    static const std::vector<DiferencasQuadro> diferencas = {
        {1,
         {QStringLiteral("Anexo I"),
          {18.8,
           241.6,
           {{QStringLiteral("Receitas de Impostos"), 23.5, titulo(11.0)},
            {QStringLiteral("Base de Cálculo para Aplicação em Saúde"), 28.9, titulo(10.0, true)}},
           {22.5, 28.6, 33.1},
           34.0},
          QStringLiteral("Receitas de Impostos - Base de Cálculo para Aplicação na Saúde -  "
                         "(Layout de acordo com Quadro 1 - AUDESP)")},
         MontaCorpoQuadro1},
        {2,
         {QStringLiteral("Anexo II"),
          {18.8, 251.3, {{QStringLiteral("Relatório das Receitas Vinculadas da Saúde"), 23.5, titulo(11.0)}}, {22.5, 28.6}, 29.6},
          QStringLiteral("Receitas Vinculadas da Saúde  -  (Layout de acordo com Quadro 2 - AUDESP)")},
         MontaCorpoQuadro2},
        {3,
         {QStringLiteral("Anexo III"),
          {5.3,
           273.3,
           {{QStringLiteral("Despesas com Saúde"), 23.5, titulo(11.0)},
            {QStringLiteral("Despesas Orçamentárias com Recursos Próprios e Vinculados, do Exercício e de "
                            "Exercícios Anteriores"),
             28.6, titulo(9.0, true, false)}},
           {22.5, 33.0},
           43.1},
          QStringLiteral("Despesas com Saúde  -  (Layout de acordo com Quadro 3 - AUDESP)")},
         MontaCorpoQuadro3},
        {5,
         {QStringLiteral("Anexo V"),
          {5.3, 273.3, {{QStringLiteral("Aplicações dos Recursos Próprios em Saúde"), 23.5, titulo(11.0)}}, {22.5, 28.5}, 29.1},
          QStringLiteral("Aplicação dos Recursos Próprios em Saúde  -  (Layout de acordo com Quadro 5 - AUDESP)")},
         MontaCorpoQuadro5},
    };
    return diferencas;
}

} // namespace

const DiferencasQuadro *DiferencasDoQuadro(int quadro)
{
    // Iterates by reference: the address returned must be that of the table's entry, not of a copy
    // local to the loop.
    for (const DiferencasQuadro &d : todas())
        if (d.quadro == quadro)
            return &d;
    // Reached by 4, for instance, which has no entry; callers must test the result before using
    // it.
    return nullptr;
}
