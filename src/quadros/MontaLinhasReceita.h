#pragma once

#include "MontaLinhas.h"
#include "ParametrosExecucao.h"

#include <array>

// The revenue Quadros (1 and 2) share four passes: initial forecast, updated forecast, collected and
// deductions, each grouped statement made of the same items, origin and tail, its own amount and
// WHERE text; a section without WHERE texts is a heading row.
struct CabecasReceita
{
    const char *chaves;
    const char *previsao;
    const char *atualizado;
    const char *acumulado; // collected and deductions
    const char *origem;
    const char *cauda;
    const char *colunaAtualizado; // alias of the updated forecast's amount
};

// The four passes of a section, those without a WHERE text left out.
std::vector<Passo> PassosReceita(const CabecasReceita &cabecas, const std::array<TextoWhere, 4> &wheres,
                                 const ParametrosExecucao &parametros);

void MontaLinhasReceita(mem::MemTable &CDS, ConsultaClasse &consulta, const FormatoLinhas &formato,
                        const Secao &secao, const CabecasReceita &cabecas, const std::array<TextoWhere, 4> &wheres,
                        const ParametrosExecucao &parametros);
