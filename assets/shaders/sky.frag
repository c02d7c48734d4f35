in vec2 point;

uniform mat4 inverseViewProjection;
uniform vec3 cameraPosition;
uniform vec3 zenithColor;
uniform vec3 horizonColor;

out vec4 fragment;

void main()
{
    vec4 far = inverseViewProjection * vec4(point, 1.0, 1.0);
    float low = 1.0 - clamp(normalize(far.xyz / far.w - cameraPosition).y * 2.0, 0.0, 1.0);
    fragment = vec4(mix(zenithColor, horizonColor, low * low), 1.0);
}
