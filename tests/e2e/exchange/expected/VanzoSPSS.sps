COMMENT   ########################################
COMMENT   #   SPSS called from Vanzo             #
COMMENT   #   Vanzo: analysis and drawing        #
COMMENT   #   of large networks; objects         #
COMMENT   #   sent with the Tools menu           #
COMMENT   ########################################

DATA LIST RECORDS=4 / vertxlab (A25) / vertexID (F8.0)
 /C1 (F10.0)
 /V1 (F30.4)
.
VARIABLE LABELS
 vertxlab "Vertex label"
 vertexID "Vertex number"
 C1 "1. in.clu (4)"
 V1 "1. in.vec (4)"
.
BEGIN DATA
New York
1
1
0.500000000
Paris
2
2
-2.
back\slash
3
1
1.0000000E-5
a;b,c
4
999999999
7.
END DATA.
