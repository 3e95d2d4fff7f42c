#include "MontaLinhasReceita.h"

std::vector<Passo> PassosReceita(const CabecasReceita &cabecas, const std::array<TextoWhere, 4> &wheres,
                                 const ParametrosExecucao &parametros)
{
    const QString acumulado = QStringLiteral("ACUMULADO");
    struct Forma
    {
        const char *montante;
        QString colunaValor;
        QString colunaDestino;
        ModoPasso modo;
    };
    const std::array<Forma, 4> formas = {{
        {cabecas.previsao, QStringLiteral("PREVISAO"), QStringLiteral("PREV_INICIAL"), ModoPasso::Acrescenta},
        {cabecas.atualizado, QString::fromUtf8(cabecas.colunaAtualizado), QStringLiteral("PREV_ATUAL"),
         ModoPasso::Substitui},
        {cabecas.acumulado, acumulado, acumulado, ModoPasso::Substitui},
        {cabecas.acumulado, acumulado, acumulado, ModoPasso::Subtrai},
    }};
    std::vector<Passo> passos;
    for (size_t i = 0; i < formas.size(); ++i) {
        if (wheres[i].vazio())
            continue;
        const InstrucaoAgrupada instrucao{QString::fromUtf8(cabecas.chaves),        QString::fromUtf8(formas[i].montante),
                                          formas[i].colunaValor,                    QString::fromUtf8(cabecas.origem),
                                          wheres[i].com(parametros.DataFimSQL),     QString::fromUtf8(cabecas.cauda)};
        passos.push_back({instrucao, formas[i].colunaDestino, formas[i].modo});
    }
    return passos;
}

void MontaLinhasReceita(mem::MemTable &CDS, ConsultaClasse &consulta, const FormatoLinhas &formato,
                        const Secao &secao, const CabecasReceita &cabecas, const std::array<TextoWhere, 4> &wheres,
                        const ParametrosExecucao &parametros)
{
    if (wheres[0].vazio()) {
        const int linha = CDS.append();
        CDS.setValue(linha, QStringLiteral("QUADRO"), secao.quadro);
        CDS.setValue(linha, QStringLiteral("SEQ"), secao.seq);
        CDS.setValue(linha, QStringLiteral("TITULO"), secao.titulo);
        return;
    }

    MontaLinhas(CDS, consulta, formato, secao, PassosReceita(cabecas, wheres, parametros), parametros.Escala,
                parametros.instrucoes);
}
