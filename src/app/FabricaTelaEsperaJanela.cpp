#include "FabricaTelaEsperaJanela.h"

#include "TfrmAguardeVista.h"

std::unique_ptr<TelaEspera> FabricaTelaEsperaJanela::abre()
{
    auto tela = std::make_unique<TfrmAguardeVista>();
    tela->mostra();
    return tela;
}
