/*
 * Builds the set of callbacks with which a preview traces a printed figure back to its journal
 * lines. The preview asks accepts whether a figure can be traced, refusal for the reason when it
 * cannot, and find to do the search. The search does not touch the screen: it returns a second
 * function, which opens the window with the result or shows the failure. The callbacks share the
 * document's tables and their names, and these stay alive as long as the callbacks do.
 */
#include "RastreioDaPrevia.h"

#include "CelulaQuadro.h"
#include "FiguraImpressa.h"
#include "MostraErro.h"
#include "TFrmLancamentosValor.h"
#include "Tdm.h"

#include <malloc.h>
#include <map>

namespace {

// Sources are told apart by address, not by content. An unknown source gives an empty name.
QString nomeDa(const std::vector<FonteNomeada> &fontes, const rpt::DataSource *fonte)
{
    for (const FonteNomeada &f : fontes)
        if (f.fonte == fonte)
            return f.tabela;
    return {};
}

bool rastreavel(const QString &tabela, const QString &coluna)
{
    return ColunaRastreavel(tabela, coluna) ||
           (tabela == QLatin1String("cdsQ5B") && ColunasDeValor(tabela).contains(coluna));
}

rpt::Document::ValueTrace rastreioDe(FigurasDoDocumento figuras, Tdm &principal, Mensagens &mensagens,
                                     FabricaTelaEspera &espera)
{
    // Shared because the three callbacks below need the same list and each may be copied.
    auto nomes = std::make_shared<const std::vector<FonteNomeada>>(std::move(figuras.fontes));
    const int quadro = figuras.quadro;
    const ParametrosExecucao parametros = figuras.parametros;
    auto tabelas = std::move(figuras.tabelas);
    auto intermediarios = std::move(figuras.intermediarios);
    rpt::Document::ValueTrace rastreio;
    rastreio.accepts = [nomes](const rpt::ValueOrigin &origem) {
        return rastreavel(nomeDa(*nomes, origem.data), origem.field);
    };
    rastreio.refusal = [nomes](const rpt::ValueOrigin &origem) {
        return MotivoSemLancamentos(nomeDa(*nomes, origem.data), origem.field);
    };
    rastreio.find = [quadro, parametros, nomes, tabelas, intermediarios, &principal, &mensagens,
                     &espera](const rpt::ValueOrigin &origem, const QString &impresso) -> rpt::Document::ValueTrace::Show {
        try {
            // Holds pointers into the tables captured by this callback, so it serves just for the
            // duration of the search.
            std::map<QString, const mem::MemTable *> porNome;
            // Names and tables are parallel lists: entry i of one belongs to entry i of the other.
            // The shorter one sets the limit.
            for (size_t i = 0; i < nomes->size() && i < tabelas->size(); ++i)
                porNome[(*nomes)[i].tabela] = &(*tabelas)[i];
            // emplace does not replace an existing entry, so a result table wins over an
            // intermediate one of the same name.
            for (const auto &[nome, tabela] : *intermediarios)
                porNome.emplace(nome, &tabela);
            const FiguraQuadro figura{nomeDa(*nomes, origem.data), origem.firstRow, origem.endRow, origem.field};
            auto resultado = std::make_shared<ResultadoRastreio>(
                Rastreia(quadro, parametros, porNome, figura, principal.cdsClasse, principal.Conexao()));
            // A figure whose table is not in the map makes at() throw, and the catch below turns
            // that into a message.
            const ValorRastreado valor{TituloDaFigura(*porNome.at(figura.tabela), figura),
                                       CabecalhoDaColuna(figura.tabela, figura.coluna), impresso};
            return [valor, resultado, &mensagens, &espera](QWidget *pai) {
                {
                    // The result is moved into the screen, so the returned function is good for
                    // one call. The inner block destroys the screen and its lines before the
                    // memory is given back.
                    TFrmLancamentosValor tela(valor, std::move(*resultado), mensagens, espera, pai);
                    tela.exec();
                }
                // The allocator keeps what a trace of 200.000 lines freed (about 170 MB) for reuse;
                // a session of traces would only grow.
                malloc_trim(0);
            };
        } catch (...) {
            // Shown on the window's thread, through the exception screen as every screen's failures.
            return [falha = std::current_exception()](QWidget *pai) {
                // The stored exception is thrown again inside the protected call, which is what
                // brings it to MostraErro.
                ExecutaProtegido(pai, [&] { std::rethrow_exception(falha); });
            };
        }
    };
    return rastreio;
}

} // namespace

RastreioDoDocumento RastreioDaPrevia(Tdm &principal, Mensagens &mensagens, FabricaTelaEspera &espera)
{
    return [&principal, &mensagens, &espera](FigurasDoDocumento figuras) {
        return rastreioDe(std::move(figuras), principal, mensagens, espera);
    };
}
