// Vertex colours as they are.

#ifdef VERTEX
#include "ModelVertex.glsl"

centroid out vec4 v_color;
#ifdef TEXTURED
out vec2 v_uv;
#endif

void main() {
    Vertex vertex = PlaceVertex();
    v_color = vertex.color;
#ifdef TEXTURED
    v_uv = vertex.uv;
#endif
}
#else
#include "VertexColor.glsl"
#endif
