/*
 * Holds the text printed for --help: one constant block that names each order, the command-line
 * options grouped by the order they belong to, how outputs are named and where they go, and the
 * exit codes. Nothing is computed. textoAyuda hands back a view of a string literal, which lives
 * for the whole run, so a caller may keep the view without copying it. The text is in Spanish,
 * like the other messages the converter prints.
 */
#include "ayuda.h"

// The text is kept by hand in step with the rest of the converter. The exit codes near the end
// carry the same numbers as CodigoSalida, 0 to 8. The option groups follow the orders each option
// is limited to in the option table: --fecha and --sobre only with gml, --json only with leer,
// superficie and comprobar, --todas and --altura only with dxf, and --sin-comprobar with gml and
// edificio. An option added to or moved in that table, or a new exit code, needs the matching line
// here.
std::string_view textoAyuda() {
    // A raw string literal, so quotes, backslashes and line breaks are written exactly as they are
    // printed. The text must not contain a closing parenthesis followed by a double quote, or the
    // literal would end there; such text would need a custom delimiter. The usage line follows the
    // opening delimiter directly, so the help starts with it. The closing delimiter comes after a
    // line break, so the text ends with one newline. The JSON sketches under leer and comprobar
    // show the key names that scripts read, so a change to what those orders write belongs here
    // too.
    return R"(Uso: trazalia-cli ORDEN [opciones] ENTRADA... [-o SALIDA]

Convierte ficheros de puntos (TXT), dibujos (DXF), GML de parcelas o de edificio (GML) y
proyectos (RGA) con las mismas reglas que el programa Trazalia: los mismos lectores, el mismo redondeo y los mismos ficheros.

Órdenes:
  gml         GML de parcela catastral: general, con todas las parcelas (por defecto,
              --general), o individual de una parcela (--individual N).
  edificio    GML de edificio o de piscina de una parcela (--parcela N).
  superficie  La superficie de cada parcela como la muestra la ventana, una línea por
              parcela: "1 S= 1235 m2" (--json para un objeto JSON).
  dxf         Dibujo DXF: de todas las parcelas (--todas) o de una parcela con los números
              de sus puntos (--parcela N [--altura H]). Sin ninguna de las dos, como la
              ventana: todas cuando hay varias parcelas.
  puntos      Fichero de puntos de una parcela (--parcela N) en formato "N X Y .." o "N,X,Y".
  rga         Proyecto .Rga con todo el documento.
  leer        Lo que guardaría la importación (--json), para comprobar un fichero antes de
              trabajar con él:
              {"fichero": "finca.txt", "mensajes": [...], "NumParcelas": n,
              "ParcelaActual": k, "parcelas":
              [{"numero": 1, "puntos": [["numero", "x", "y"], ...], "islas": [{"inicio": 1,
              "fin": 5, "referencia": ""}], "puntosIslas": [[...], ...], "superficie": 1234.56,
              "etiquetaSuperficie": " S= 1235 m2", "refCatastral": "", "identificativo": "",
              "esRefCatastral": false, "sistemaReferencia": "ETRS89 HUSO 30",
              "recintos": [[["numero", "x", "y"], ...], ...]}]}
  comprobar   Lo que el Catastro rechazaría del GML (errores) y lo que conviene mirar
              (avisos): lados que se cruzan, islas fuera de la parcela, recintos o parcelas
              que se solapan, puntos que se juntan al redondear, huso equivocado... Una línea
              por hallazgo, o con --json {"fichero": ..., "hallazgos": [{"gravedad": "error",
              "parcela": 1, "puntos": ["3", "4"], "x": 438010.5, "y": 4462010.25,
              "mensaje": "...", "area": 12.5}]} ("area" sólo en un solape). Como gml: todas
              las parcelas, o una con --individual N.

Entrada (todas las órdenes):
  --tipo TXT|DXF|GML|RGA     Tipo de las entradas; si no, por su extensión. Un GML trae el
                             sistema de referencia de cada parcela.
  --formato "N X Y .."       Formato de los ficheros de puntos: "X Y ..", "Y X ..",
                             "N X Y ..", "N Y X ..", "X,Y", "X,Y,Z", "X,Y,Z,C", "N,X,Y",
                             "N,X,Y,Z" o "N,X,Y,Z,C". Por defecto "N X Y ..". En la orden
                             puntos es también el formato escrito ("N,X,Y", o "N X Y .."
                             para cualquier otro), como en la ventana. Los tabuladores
                             separan como los blancos; las líneas del principio que no son
                             puntos se saltan como cabecera. Si el formato no lee bien el
                             fichero, la entrada falla diciendo qué formato lo lee.
                             auto: el formato que lee el fichero, si solo uno lo lee mejor
                             que los demás (preferido el que da coordenadas UTM de España).
  --coma-decimal             Ficheros de puntos con coma decimal ("441143,768"), con los
                             campos separados por blancos, tabuladores o punto y coma.
  --parcela N                La parcela con la que se trabaja; si no, la última leída.
  --islas FICHERO            Islas de la parcela (DXF, o fichero de puntos en --formato).
  --capa NOMBRE              Capa del DXF con las parcelas; por defecto Parcela (sin
                             distinguir mayúsculas ni blancos exteriores).
  --capa-islas NOMBRE        Capa del DXF con las islas; por defecto Isla.
  --sistema "ETRS89 HUSO 30" Sistema de referencia de todas las parcelas: ETRS89 HUSO 28 a 31,
                             REGCAN95 HUSO 27 o 28. Por defecto ETRS89 HUSO 30; un proyecto
                             o un GML conserva el de cada parcela.
  --decimales 2|3            Decimales de las coordenadas y de la superficie; por defecto los
                             del proyecto, o 2.
  --redondeo si|no           Superficie en metros enteros (si, por defecto) o con 2 decimales.
  --superficie-declarada S   Superficie declarada de la parcela; avisa si se aleja de la
                             calculada, como la ventana, y se usa igualmente.

Nombres de las parcelas:
  --referencia R             Referencia catastral (14 caracteres) de la siguiente parcela:
                             la primera vez la parcela 1, la segunda la 2...
  --identificativo I         Identificativo local de la siguiente parcela, igual.
  --referencias FICHERO.csv  Una línea por parcela: número de parcela, referencia.
  --identificativos FICHERO.csv  Igual con identificativos. Separador coma o punto y coma;
                             se admite una primera línea de títulos; UTF-8 o Windows-1252.

GML de parcela (gml):
  --general | --individual N
  --sobre entrega|wfs        entrega (por defecto): la colección gml:FeatureCollection de la
                             plantilla del Catastro, el fichero que se entrega en su Sede, que
                             lo comprueba con el esquema de parcela catastral INSPIRE CP 4.0.
                             wfs: la forma de las descargas del Catastro (wfs:FeatureCollection),
                             para otros programas; la Sede la rechaza.
  --fecha 2024-03-05T09:07:03  Fecha y hora de la colección wfs; si no, la de ahora.
  --sin-comprobar            Escribe el GML (también el de edificio) aunque la comprobación
                             de la geometría encuentre errores; sin ella, no se escribe.

Edificio (edificio; también se guardan con rga):
  --condicion C              Funcional, En construcción, Deteriorada, Demolida, En ruinas,
                             En proyecto, o su código (functional, underConstruction...).
  --fecha-comienzo dd/mm/aaaa  --fecha-final dd/mm/aaaa
  --uso U                    Residencial, Agrícola, Industrial, Comercial, Servicios, o su
                             código (1_residential...).
  --inmuebles N  --viviendas N  --plantas N  --superficie-construida S
  --precision P              Precisión en metros, hasta 0.4 (0.2 si no se da).
  --piscina si|no
  --peticionario NOMBRE
  Sin estas opciones se usan los datos de edificio del proyecto.

Dibujo (dxf):
  --todas                    Todas las parcelas.
  --altura H                 Altura de los números de punto; si no, la que propone la ventana.

Puntos (puntos):
  --formato-salida "N X Y .."|"N,X,Y"  Formato escrito, si no es el de --formato.

Salida:
  -o SALIDA                  El fichero de salida con una entrada; con varias entradas, la
                             carpeta donde se escribe una salida por entrada (se crea si no
                             existe). Una carpeta existente, o un nombre que acaba en "/",
                             también es carpeta.
  Sin -o cada salida se escribe junto a su entrada: gml "finca.Gml" (individual: la
  referencia o identificativo de la parcela, "9872023VH5797S.Gml"), edificio
  "finca_edificio.Gml", dxf "finca_N.Dxf" o "finca_ 3.Dxf", puntos "finca_3.Txt", rga
  "finca.Rga"; leer, superficie y comprobar escriben en la salida estándar: con --json una línea por
  entrada, con su "fichero"; sin --json, con varias entradas, cada línea empieza por la
  entrada. leer escribe lo leído aunque la entrada falle.
  Nunca queda un fichero a medio escribir: si la escritura falla, el fichero anterior queda
  como estaba. Nunca se sobrescribe un fichero que la orden lee.

  --help                     Esta ayuda.
  --version                  La versión.

Mensajes y códigos de salida:
  Los mensajes del programa salen por la salida de errores, precedidos de la entrada a la que
  se refieren. Los que solo informan empiezan por "Aviso: " (cabeceras saltadas, puntos que no
  pueden ser UTM de España...) y la entrada se convierte. Si una entrada falla, las demás se
  convierten igualmente; el código de salida es el del primer fallo:
    0  Todo convertido.
    1  Error interno del programa.
    2  Orden mal escrita, o un valor no válido en ella.
    3  Un fichero de entrada no existe o no se puede leer.
    4  Un fichero de entrada se ha rechazado o no se ha podido leer entero (sin capa de
       parcelas, más de 300 parcelas, demasiados puntos, un fichero de puntos que --formato
       no lee, proyecto dañado...).
    5  El documento no puede dar esa salida (referencia o identificativo, puntos, sistema
       de referencia, parcela que no existe...).
    6  Falta una plantilla del programa para esa salida.
    7  La salida no se ha podido escribir, o sustituiría un fichero de entrada.
    8  La comprobación de la geometría ha encontrado errores que el Catastro rechazaría:
       comprobar los lista; gml y edificio no escriben el fichero (--sin-comprobar lo
       escribe igualmente).

Ejemplos:
  trazalia-cli gml --individual 1 --referencia 9872023VH5797S finca.txt
  trazalia-cli gml --identificativos nombres.csv --decimales 3 plano.dxf -o plano.gml
  trazalia-cli gml --tipo RGA obras/*.Rga -o gml/
)";
}
