#pragma once

#include "Mensagens.h"

// Messages as modal message boxes without an owner window, with one OK button.
class MensagensJanela : public Mensagens
{
public:
    void mostra(const QString &titulo, const QString &texto, IconeMensagem icone) override;
};
