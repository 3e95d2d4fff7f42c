#pragma once

class QCoreApplication;

// Brazilian Portuguese whatever the machine's language: number and date formats, and Qt's own
// texts (standard buttons, print and file dialogs) from Qt's translations when installed.
void AplicaLocalizacaoBrasileira(QCoreApplication &aplicacao);
