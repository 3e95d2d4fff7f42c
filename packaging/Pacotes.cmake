# The Debian packages, built by CPack from these install rules (./pacote): modulo-saude, the
# window, and modulo-saude-quadros, the command for servers and scheduled jobs, which needs no
# widget library. Depends are computed from the binaries by dpkg-shlibdeps; what the binaries load
# at run time without linking it is named by hand below.
include(GNUInstallDirs)
set(HS_ID br.com.telv.ModuloSaude)
set(HS_PACOTES ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS Corvalen2020 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT janela)
install(PROGRAMS ${HS_PACOTES}/modulo-saude DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT janela)
install(FILES ${HS_PACOTES}/${HS_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT janela)
install(FILES ${HS_PACOTES}/${HS_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT janela)
foreach(lado 16 22 24 32 48 64 128 256)
    install(FILES ${HS_PACOTES}/icone/${lado}x${lado}/${HS_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps COMPONENT janela)
endforeach()
install(FILES ${HS_PACOTES}/icone/${HS_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT janela)

install(TARGETS quadros RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT comando)
install(FILES ${PROJECT_SOURCE_DIR}/doc/quadros.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quadros COMPONENT comando)

# Debian wants manual pages and changelogs compressed, reproducibly (no name or time inside).
set(HS_COMPRIMIDOS ${CMAKE_BINARY_DIR}/comprimidos)
set(HS_COMPRIMIDOS_SAIDAS)
foreach(par "${PROJECT_SOURCE_DIR}/doc/quadros.1;quadros.1.gz" "${PROJECT_SOURCE_DIR}/doc/modulo-saude.1;modulo-saude.1.gz"
            "${HS_PACOTES}/changelog;changelog.gz")
    list(GET par 0 origem)
    list(GET par 1 nome)
    add_custom_command(OUTPUT ${HS_COMPRIMIDOS}/${nome}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${HS_COMPRIMIDOS}
                       COMMAND gzip -9nc ${origem} > ${HS_COMPRIMIDOS}/${nome}
                       DEPENDS ${origem} VERBATIM)
    list(APPEND HS_COMPRIMIDOS_SAIDAS ${HS_COMPRIMIDOS}/${nome})
endforeach()
add_custom_target(comprimidos_pacotes ALL DEPENDS ${HS_COMPRIMIDOS_SAIDAS})
# The window's page answers for both of its programs.
file(MAKE_DIRECTORY ${HS_COMPRIMIDOS})
file(CREATE_LINK modulo-saude.1.gz ${HS_COMPRIMIDOS}/Corvalen2020.1.gz SYMBOLIC)
install(FILES ${HS_COMPRIMIDOS}/quadros.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT comando)
install(FILES ${HS_COMPRIMIDOS}/modulo-saude.1.gz ${HS_COMPRIMIDOS}/Corvalen2020.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT janela)

foreach(par "janela;modulo-saude" "comando;modulo-saude-quadros")
    list(GET par 0 componente)
    list(GET par 1 pacote)
    install(FILES ${HS_PACOTES}/copyright ${HS_COMPRIMIDOS}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${pacote} COMPONENT ${componente})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME modulo-saude)
set(CPACK_PACKAGE_VENDOR TELV)
set(CPACK_PACKAGE_CONTACT "TELV <suporte@telv.com.br>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL janela comando)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The Firebird client is loaded at run time (dlopen) and the embedded engine is its plugin; reports
# are laid out with Liberation fonts.
set(HS_CARREGADOS "libfbclient2, firebird3.0-server-core, fonts-liberation2")

set(CPACK_DEBIAN_JANELA_PACKAGE_NAME modulo-saude)
set(CPACK_DEBIAN_JANELA_PACKAGE_DEPENDS "${HS_CARREGADOS}, qt6-qpa-plugins")
set(CPACK_DEBIAN_JANELA_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_JANELA_DESCRIPTION "Módulo Saúde: quadros da aplicação em saúde do município
A partir do diário do exercício, classificado pelo plano de contas
do tribunal de contas do estado, calcula os Quadros 1, 2, 3 e 5 do
que o município aplicou em saúde, confere o mínimo constitucional
de 15%, imprime ou grava os quadros em PDF e lista os lançamentos
do diário por trás de cada valor.")

set(CPACK_DEBIAN_COMANDO_PACKAGE_NAME modulo-saude-quadros)
set(CPACK_DEBIAN_COMANDO_PACKAGE_DEPENDS "${HS_CARREGADOS}")
set(CPACK_DEBIAN_COMANDO_DESCRIPTION "Módulo Saúde: o comando quadros, sem janela
Calcula os Quadros 1, 2, 3 e 5 da aplicação em saúde a partir do
diário do exercício e os entrega em CSV, JSON, planilha ou PDF;
consulta o diário, mostra o índice da saúde por trimestre, os
lançamentos por trás de um valor e as críticas do diário. Para
servidores e tarefas agendadas: não precisa de ambiente gráfico.")

include(CPack)
