in vec3 color;

uniform float opacity;

out vec4 fragment;

void main()
{
    fragment = vec4(color, 1.0) * opacity;
}
