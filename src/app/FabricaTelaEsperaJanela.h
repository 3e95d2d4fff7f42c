#pragma once

#include "TelaEspera.h"

// The window's wait screens: a TfrmAguardeVista, shown and painted.
class FabricaTelaEsperaJanela : public FabricaTelaEspera
{
public:
    std::unique_ptr<TelaEspera> abre() override;
};
