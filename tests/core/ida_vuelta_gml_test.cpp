// Every GML the program writes, parcel (both envelopes, one parcel or all) or building (a
// building, a pool), reads back as the same document: the points at the written decimals,
// names, systems, islands, recintos and building data.
#include "gml/gml_edificio.h"
#include "gml/gml_parcela.h"
#include "gml/lector_gml.h"
#include "gml/plantillas_edificio.h"
#include "model/numeros.h"
#include "model/superficie.h"
#include "support/lectura_puntos.h"
#include "support/parcelas_gml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace trazalia {
namespace {

using prueba::rectangulo;

// Coordinates with more decimals than any file keeps, so rounding shows.
std::vector<Punto> finos(double x, double y, double lado) {
    // Extra decimals show rounding: y + 0.98765 reads back as .99 with two decimals and .988 with
    // three.
    std::vector<Punto> puntos = rectangulo(x + 0.12345, y + 0.98765, lado, lado);
    puntos.push_back({"5", x + lado / 2 + 0.0049, y - 3.2151});
    return puntos;
}

ConjuntoParcelas documentoVariado() {
    Parcela conHuecos = prueba::parcelaCatastral("1234501VK4713S", finos(441000, 4474000, 50));
    prueba::anadirIsla(conHuecos, finos(441010, 4474010, 10));
    prueba::anadirIsla(conHuecos, rectangulo(441030.5, 4474030.25, 5, 5));
    prueba::anadirRecinto(conHuecos, finos(441100, 4474000, 20));
    prueba::anadirRecinto(conHuecos, rectangulo(441200, 4474000, 20, 20));
    Parcela local = prueba::parcelaLocal("FINCA-Ñ.1", finos(540000, 4600000, 30), "ETRS89 HUSO 29");
    Parcela canaria =
        prueba::parcelaCatastral("9876543CS1234N", finos(350000, 3100000, 40), "REGCAN95 HUSO 28");
    return prueba::conjuntoDe({conHuecos, local, canaria});
}

// Names are replaced by positions counted from desde, since the reader numbers points itself
// instead of keeping the written names.
std::vector<Punto> redondeados(const std::vector<Punto>& puntos, int decimales, int desde = 1) {
    std::vector<Punto> resultado;
    for (std::size_t i = 0; i < puntos.size(); ++i)
        resultado.push_back({std::to_string(desde + static_cast<int>(i)),
                             redondear(puntos[i].x, decimales), redondear(puntos[i].y, decimales)});
    return resultado;
}

// What a file written from the parcel must read back as: what the GML carries of it. Island
// references are not in a GML.
Parcela leidaEsperada(const Parcela& escrita, int decimales, const std::string& sistema) {
    Parcela esperada;
    esperada.esRefCatastral = escrita.esRefCatastral;
    (esperada.esRefCatastral ? esperada.refCatastral : esperada.identificativo) =
        escrita.esRefCatastral ? escrita.refCatastral : escrita.identificativo;
    esperada.sistemaReferencia = sistema;
    esperada.esEdificio = escrita.esEdificio;
    esperada.edificio = escrita.edificio;
    esperada.puntos = redondeados(escrita.puntos, decimales);
    esperada.puntosIslas = redondeados(escrita.puntosIslas, decimales);
    for (const Isla& isla : escrita.islas)
        esperada.islas.push_back({isla.inicio, isla.fin, ""});
    esperada.tieneRecintos = escrita.tieneRecintos;
    for (const Recinto& recinto : escrita.recintos)
        esperada.recintos.push_back({redondeados(recinto.puntos, decimales)});
    return esperada;
}

void esperarIgual(const Parcela& leida, const Parcela& esperada) {
    EXPECT_EQ(leida.esRefCatastral, esperada.esRefCatastral);
    EXPECT_EQ(leida.refCatastral, esperada.refCatastral);
    EXPECT_EQ(leida.identificativo, esperada.identificativo);
    EXPECT_EQ(leida.sistemaReferencia, esperada.sistemaReferencia);
    EXPECT_EQ(leida.puntos, esperada.puntos);
    EXPECT_EQ(leida.islas, esperada.islas);
    EXPECT_EQ(leida.puntosIslas, esperada.puntosIslas);
    EXPECT_EQ(leida.tieneRecintos, esperada.tieneRecintos);
    // Asserted first so the loop below never indexes past the shorter list.
    ASSERT_EQ(leida.recintos.size(), esperada.recintos.size());
    for (std::size_t k = 0; k < leida.recintos.size(); ++k)
        EXPECT_EQ(leida.recintos[k].puntos, esperada.recintos[k].puntos) << "recinto " << k + 1;
    EXPECT_EQ(leida.esEdificio, esperada.esEdificio);
    EXPECT_EQ(leida.edificio, esperada.edificio);
}

ConjuntoParcelas leerTexto(const std::string& texto) {
    ConjuntoParcelas conjunto;
    // Emptied first so the set holds only what the file brings, numbered from 1.
    conjunto.vaciarConjunto();
    const ResultadoParcelasGml resultado = leerGmlParcelasDeContenido(conjunto, texto, false);
    EXPECT_TRUE(resultado.leido);
    // Any warning counts as a failure, because a file the program wrote must read back cleanly.
    for (const Aviso& aviso : resultado.avisos)
        ADD_FAILURE() << "aviso inesperado: " << aviso.texto;
    return conjunto;
}

struct CasoParcelas {
    const char* nombre;
    SobreGml sobre;
    int decimales;
    bool general;
};

class IdaVueltaParcelas : public testing::TestWithParam<CasoParcelas> {};

TEST_P(IdaVueltaParcelas, ElFicheroEscritoSeLeeComoElDocumento) {
    const CasoParcelas caso = GetParam();
    ConjuntoParcelas escrito = documentoVariado();
    // The third field selects the envelope, Entrega or Wfs.
    const OpcionesGml opciones{caso.decimales, true, caso.sobre};
    calcularSuperficie(escrito, caso.decimales == 2); // as the window does before an export
    const DocumentoGml gml = caso.general
                                 ? gmlParcelasGeneral(escrito, opciones, {})
                                 : gmlParcelaIndividual(escrito, "ETRS89 HUSO 30", opciones, {});
    ASSERT_EQ(gml.rechazo, "");

    const ConjuntoParcelas leido = leerTexto(gml.texto);
    // The individual writer puts only the current parcel in the file.
    const int cuantas = caso.general ? escrito.numParcelas() : 1;
    ASSERT_EQ(leido.numParcelas(), cuantas);
    // After reading, the current parcel is the last one read.
    EXPECT_EQ(leido.parcelaActual(), cuantas);
    for (int i = 1; i <= cuantas; ++i) {
        SCOPED_TRACE("parcela " + std::to_string(i));
        const Parcela& original = escrito.parcela(i);
        esperarIgual(leido.parcela(i),
                     leidaEsperada(original, caso.decimales, original.sistemaReferencia));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sobres, IdaVueltaParcelas,
    testing::Values(CasoParcelas{"GeneralEntregaDos", SobreGml::Entrega, 2, true},
                    CasoParcelas{"GeneralEntregaTres", SobreGml::Entrega, 3, true},
                    CasoParcelas{"GeneralWfs", SobreGml::Wfs, 3, true},
                    CasoParcelas{"IndividualEntrega", SobreGml::Entrega, 2, false},
                    CasoParcelas{"IndividualWfs", SobreGml::Wfs, 3, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

PlantillasEdificio plantillasEntregadas(bool piscina) {
    // The shipped templates are read; any warning from reading them fails the test.
    const std::vector<std::filesystem::path> carpetas{TRAZALIA_SHIPPED};
    std::vector<std::string> avisos;
    PlantillasEdificio plantillas = leerPlantillasEdificio(carpetas, piscina, avisos);
    EXPECT_TRUE(avisos.empty());
    return plantillas;
}

Parcela edificioCompleto(bool catastral, bool piscina) {
    Parcela parcela = catastral
                          ? prueba::parcelaCatastral("2938101VK4723H", finos(440980, 4474000, 20))
                          : prueba::parcelaLocal("NAVE_2", finos(440980, 4474000, 20));
    parcela.esEdificio = true;
    DatosEdificio& datos = parcela.edificio;
    datos.condicion = "underConstruction";
    // A pool returns with only its condition and the pool flag set, so a pool reads back without
    // the other building fields.
    if (piscina) {
        datos.esPiscina = 1;
        return parcela;
    }
    datos.fechaComienzo = "2020-03-01";
    datos.uso = "4_commerceAndServices";
    datos.numInmuebles = "3";
    datos.numViviendas = "2";
    datos.numPlantas = "4";
    datos.superficieConstruida = "1235";
    datos.precision = "0.2";
    return parcela;
}

struct CasoEdificio {
    const char* nombre;
    bool catastral;
    bool piscina;
    bool conHuecos;
};

class IdaVueltaEdificio : public testing::TestWithParam<CasoEdificio> {};

TEST_P(IdaVueltaEdificio, ElFicheroEscritoSeLeeComoElEdificio) {
    const CasoEdificio caso = GetParam();
    Parcela parcela = edificioCompleto(caso.catastral, caso.piscina);
    if (caso.conHuecos) {
        prueba::anadirIsla(parcela, rectangulo(440985, 4474005, 4, 4));
        prueba::anadirRecinto(parcela, rectangulo(441100, 4474000, 10, 10));
    }
    const ConjuntoParcelas escrito = prueba::conjuntoDe({parcela});
    const DocumentoGml gml = gmlEdificio(escrito, "ETRS89 HUSO 30", {3, true, SobreGml::Entrega},
                                         plantillasEntregadas(caso.piscina));
    ASSERT_EQ(gml.rechazo, "");

    const ConjuntoParcelas leido = leerTexto(gml.texto);
    ASSERT_EQ(leido.numParcelas(), 1);
    // gmlEdificio is given "ETRS89 HUSO 30", so that system is expected back and not the parcel's
    // own.
    esperarIgual(leido.parcela(1), leidaEsperada(parcela, 3, "ETRS89 HUSO 30"));
}

INSTANTIATE_TEST_SUITE_P(Edificios, IdaVueltaEdificio,
                         testing::Values(CasoEdificio{"Catastral", true, false, false},
                                         CasoEdificio{"LocalConIslaYRecinto", false, false, true},
                                         CasoEdificio{"Piscina", true, true, false},
                                         CasoEdificio{"PiscinaLocal", false, true, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace trazalia
