#pragma once

#include "Mensagens.h"

#include <QString>
#include <vector>

// Messages kept for the test to read instead of being shown.
class MensagensAnotadas : public Mensagens
{
public:
    struct Mostrada
    {
        QString titulo;
        QString texto;
        IconeMensagem icone;
    };

    void mostra(const QString &titulo, const QString &texto, IconeMensagem icone) override
    {
        mostradas.push_back({titulo, texto, icone});
    }
    std::vector<Mostrada> mostradas;
};
